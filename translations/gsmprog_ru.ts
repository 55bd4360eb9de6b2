<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Areas</name>
    <message>
        <source>Main system parameters</source>
        <translation>Основные параметры системы</translation>
    </message>
    <message>
        <source>Calling Number</source>
        <translation>Номер вызова</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>Column over a narrow drop-down: how many times the phone is called (keep it short).</extracomment>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>General SMS Parameters</source>
        <translation>Общие параметры SMS</translation>
    </message>
    <message>
        <source> Point of time of getting a test message,  HH:ММ </source>
        <extracomment>A group box&apos;s title (keep the blanks at both ends); HH:MM is the time&apos;s format.</extracomment>
        <translation> Время получения тестового сообщения,  ЧЧ:ММ </translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>События сбоя питания</translation>
    </message>
    <message>
        <source> Power </source>
        <translation> Питание </translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Вход [ARM]</translation>
    </message>
    <message>
        <source> Active level of input </source>
        <translation> Активный уровень входа </translation>
    </message>
    <message>
        <source> Input mode </source>
        <translation> Режим входа </translation>
    </message>
    <message>
        <source>change into DISARM mode only by use SMS</source>
        <translation>снятие с охраны (DISARM) только по SMS</translation>
    </message>
    <message>
        <source> Announce when change mode </source>
        <translation> Оповещение при смене режима </translation>
    </message>
    <message>
        <source>Transmitting delay of signal message
and control of relay after sensor activating, Sec</source>
        <translation>Задержка тревожного сообщения и управления реле после срабатывания датчика, с</translation>
    </message>
    <message>
        <source> Reaction of the relay on going of input </source>
        <translation> Реакция реле на срабатывание входа </translation>
    </message>
    <message>
        <source> in active condition </source>
        <translation> в активном состоянии </translation>
    </message>
    <message>
        <source> in passive condition </source>
        <translation> в пассивном состоянии </translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Реле %1</translation>
    </message>
    <message>
        <source> Commutation type of relay </source>
        <translation> Тип коммутации реле </translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>The unit after the pulse time&apos;s field: seconds.</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source> Relay switch on </source>
        <translation> Включение реле </translation>
    </message>
    <message>
        <source> Relay switch off </source>
        <translation> Выключение реле </translation>
    </message>
    <message>
        <source>when transit into ARM mode</source>
        <translation>при постановке на охрану (ARM)</translation>
    </message>
    <message>
        <source>when transit into DISARM mode</source>
        <translation>при снятии с охраны (DISARM)</translation>
    </message>
    <message>
        <source>on SMS command</source>
        <translation>по команде SMS</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вход %1</translation>
    </message>
    <message>
        <source>Relays</source>
        <translation>Реле</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Телефон %1</translation>
    </message>
    <message>
        <source>Phone %1 Dial</source>
        <translation>Телефон %1, звонки</translation>
    </message>
    <message>
        <source>Phone %1 SMS</source>
        <translation>Телефон %1, SMS</translation>
    </message>
    <message>
        <source>Continuance of connection of dial, Sec</source>
        <translation>Длительность соединения при звонке, с</translation>
    </message>
    <message>
        <source>Control only from phones of the list</source>
        <translation>Управление только с телефонов из списка</translation>
    </message>
    <message>
        <source>Always acknowledge the execution of command</source>
        <translation>Всегда подтверждать выполнение команды</translation>
    </message>
    <message>
        <source>Point of time of getting a test message %1</source>
        <translation>Время тестового сообщения %1</translation>
    </message>
    <message>
        <source>Active level of input</source>
        <translation>Активный уровень входа</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Input mode</source>
        <translation>Режим входа</translation>
    </message>
    <message>
        <source>Change the mode (ARM/DISARM) by impulse</source>
        <translation>Смена режима (ARM/DISARM) импульсом</translation>
    </message>
    <message>
        <source>Active level - ARM, passive - DISARM</source>
        <translation>Активный уровень - ARM, пассивный - DISARM</translation>
    </message>
    <message>
        <source>Change into ARM mode by impulse,</source>
        <translation>Постановка на охрану (ARM) импульсом,</translation>
    </message>
    <message>
        <source>Averaging time of input signal, mSec</source>
        <translation>Время усреднения сигнала входа, мс</translation>
    </message>
    <message>
        <source>Delay of arm after coming active level, Sec</source>
        <translation>Задержка постановки на охрану после появления активного уровня, с</translation>
    </message>
    <message>
        <source>Form SMS when change into ARM mode</source>
        <translation>SMS при постановке на охрану (ARM)</translation>
    </message>
    <message>
        <source>Form SMS when change into DISARM mode</source>
        <translation>SMS при снятии с охраны (DISARM)</translation>
    </message>
    <message>
        <source>Form SMS when power fault</source>
        <translation>SMS при пропадании питания</translation>
    </message>
    <message>
        <source>Form SMS when power recovery</source>
        <translation>SMS при восстановлении питания</translation>
    </message>
    <message>
        <source>Dial when power fault</source>
        <translation>Звонок при пропадании питания</translation>
    </message>
    <message>
        <source>Form SMS when battery discharge</source>
        <translation>SMS при разряде аккумулятора</translation>
    </message>
    <message>
        <source>Dial when battery discharge</source>
        <translation>Звонок при разряде аккумулятора</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Задействовать</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Имя входа</translation>
    </message>
    <message>
        <source>Name of active condition of input</source>
        <translation>Название активного состояния входа</translation>
    </message>
    <message>
        <source>Name of passive condition of input</source>
        <translation>Название пассивного состояния входа</translation>
    </message>
    <message>
        <source>Low (&lt; +1V)</source>
        <translation>Низкий (&lt; +1В)</translation>
    </message>
    <message>
        <source>Non connected (free)</source>
        <translation>Не подключен (свободен)</translation>
    </message>
    <message>
        <source>High (+2V to +24V)</source>
        <translation>Высокий (от +2В до +24В)</translation>
    </message>
    <message>
        <source>Low (&lt; +1V) or High (+2V to +24V)</source>
        <translation>Низкий (&lt; +1В) или высокий (от +2В до +24В)</translation>
    </message>
    <message>
        <source>24 hours control (despite of guarding mode)</source>
        <translation>Круглосуточный контроль (независимо от охраны)</translation>
    </message>
    <message>
        <source>Transmitting delay of signal message and control of relay after sensor activating, Sec</source>
        <translation>Задержка тревожного сообщения и управления реле после срабатывания датчика, с</translation>
    </message>
    <message>
        <source>Recovery time of scanning sensor after activating, Min</source>
        <translation>Время восстановления опроса датчика после срабатывания, мин</translation>
    </message>
    <message>
        <source>Form SMS when input is activated</source>
        <translation>SMS при срабатывании входа</translation>
    </message>
    <message>
        <source>Dial when input is activated</source>
        <translation>Звонок при срабатывании входа</translation>
    </message>
    <message>
        <source>Controlling of the relay by alarm event</source>
        <translation>Управление реле по тревожному событию</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 1</source>
        <translation>Реакция в активном состоянии, реле 1</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 2</source>
        <translation>Реакция в активном состоянии, реле 2</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 1</source>
        <translation>Реакция в пассивном состоянии, реле 1</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 2</source>
        <translation>Реакция в пассивном состоянии, реле 2</translation>
    </message>
    <message>
        <source>Relay name</source>
        <translation>Имя реле</translation>
    </message>
    <message>
        <source>Commutation type of relay</source>
        <translation>Тип коммутации реле</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>How the relay switches: held as long as the event lasts, or a pulse.</extracomment>
        <translation>уровнем</translation>
    </message>
    <message>
        <source>impulse</source>
        <translation>импульсом</translation>
    </message>
    <message>
        <source>Pulse time, Sec.</source>
        <translation>Длительность импульса, с</translation>
    </message>
    <message>
        <source>Relay switch on when transit into ARM mode</source>
        <translation>Включение реле при постановке на охрану (ARM)</translation>
    </message>
    <message>
        <source>Relay switch on when transit into DISARM mode</source>
        <translation>Включение реле при снятии с охраны (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch on on SMS command</source>
        <translation>Включение реле по команде SMS</translation>
    </message>
    <message>
        <source>Relay switch off when transit into ARM mode</source>
        <translation>Выключение реле при постановке на охрану (ARM)</translation>
    </message>
    <message>
        <source>Relay switch off when transit into DISARM mode</source>
        <translation>Выключение реле при снятии с охраны (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch off on SMS command</source>
        <translation>Выключение реле по команде SMS</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the command it undoes: &quot;&amp;Undo Open&quot;</extracomment>
        <translation>&amp;Отменить: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it holds %1 bytes where a configuration file holds %2</source>
        <translation>в нём %1 байт, а в файле конфигурации %2</translation>
    </message>
    <message>
        <source>its check byte does not match the configuration it holds</source>
        <translation>его контрольный байт не совпадает с записанной конфигурацией</translation>
    </message>
    <message>
        <source>it does not begin as a configuration file does</source>
        <translation>он начинается не так, как файл конфигурации</translation>
    </message>
    <message>
        <source>It is impossible to open a file.</source>
        <translation>Невозможно открыть файл.</translation>
    </message>
    <message>
        <source>Unknown format of a file</source>
        <translation>Неизвестный формат файла</translation>
    </message>
    <message>
        <source>the configuration</source>
        <extracomment>What a file is named for: &quot;name another file for the configuration&quot;</extracomment>
        <translation>конфигурации</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What a file is named for: &quot;name another file for the PDF&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the table</source>
        <extracomment>What a file is named for: &quot;name another file for the table&quot;</extracomment>
        <translation>таблицы</translation>
    </message>
    <message>
        <source>a configuration</source>
        <extracomment>What a file holds: &quot;holds a configuration, which ... may not replace&quot;</extracomment>
        <translation>конфигурацию</translation>
    </message>
    <message>
        <source>a PDF</source>
        <extracomment>What a file holds</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>JSON</source>
        <extracomment>What a file holds</extracomment>
        <translation>JSON</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>What a file holds</extracomment>
        <translation>текст</translation>
    </message>
    <message>
        <source>data of another kind</source>
        <extracomment>What a file holds</extracomment>
        <translation>данные другого рода</translation>
    </message>
    <message>
        <source>is also a file the command reads; name another file for %1</source>
        <translation>это также файл, который читает команда; укажите другой файл для %1</translation>
    </message>
    <message>
        <source>holds %1, which %2 may not replace; name another file for %2</source>
        <extracomment>After the file&apos;s name: &quot;site.pdf: holds a configuration, which the PDF may not replace&quot;</extracomment>
        <translation>содержит %1, и это нельзя заменить файлом для %2; укажите другой файл для %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>имя файла не задано</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>это символическая ссылка, через которую запись не ведётся</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>The port bindings could not be saved in %1: %2.</source>
        <translation>Не удалось сохранить привязки портов в %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>он больше %1 КиБ</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>нельзя создать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>нельзя заблокировать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>another program has held %1 for %2 seconds</source>
        <translation>другая программа удерживает %1 уже %2 с</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored: %2.</source>
        <translation>%1 нельзя прочитать, файл не учитывается: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored.</source>
        <translation>%1 нельзя прочитать, файл не учитывается.</translation>
    </message>
    <message>
        <source>%1 is damaged and is ignored: every COM name stands for its standard device.</source>
        <translation>%1 повреждён и не учитывается: каждое имя COM обозначает своё стандартное устройство.</translation>
    </message>
    <message>
        <source>In %1, these names name no device path and are ignored: %2.</source>
        <translation>В %1 эти имена не указывают путь устройства и не учитываются: %2.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>нельзя создать папку %1</translation>
    </message>
    <message>
        <source>the old file cannot be kept as %1: %2</source>
        <translation>старый файл нельзя сохранить как %1: %2</translation>
    </message>
    <message>
        <source>USB device %1:%2</source>
        <translation>USB-устройство %1:%2</translation>
    </message>
    <message>
        <source>not present</source>
        <extracomment>A port&apos;s device that the system does not have: &quot;/dev/ttyUSB0 (not present)&quot;</extracomment>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Who holds a busy port: &quot;held by process 4711&quot;</extracomment>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Who holds a busy port: &quot;held by minicom (process 4711)&quot;</extracomment>
        <translation>%1 (процесс %2)</translation>
    </message>
    <message>
        <source>Unable to open com port %1</source>
        <translation>Невозможно открыть COM-порт %1</translation>
    </message>
    <message>
        <source>%1: there is no device %2.</source>
        <translation>%1: устройства %2 нет.</translation>
    </message>
    <message>
        <source>%1: there is no serial port behind %2.</source>
        <translation>%1: за %2 нет последовательного порта.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or correct %1, which names this device.</source>
        <translation>Проверьте, подключён ли адаптер, или исправьте %1, которая указывает это устройство.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to another device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Проверьте, подключён ли адаптер, или привяжите %1 к другому устройству (Устройство... в окне порта или gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to its device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Проверьте, подключён ли адаптер, или привяжите %1 к его устройству (Устройство... в окне порта или gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in.</source>
        <translation>Проверьте, подключён ли адаптер.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to root. Joining a group does not help here: a udev rule or the administrator must grant you access to it.</source>
        <translation>%1: нет доступа к %2, оно принадлежит root. Вступление в группу здесь не поможет: доступ должно дать правило udev или администратор.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to the group %3. Add yourself to it with &quot;sudo usermod -aG %3 $USER&quot;, then log in again.</source>
        <translation>%1: нет доступа к %2, оно принадлежит группе %3. Вступите в неё командой «sudo usermod -aG %3 $USER», затем войдите в систему заново.</translation>
    </message>
    <message>
        <source>%1: %2 is busy, held by %3. Close that program and try again.</source>
        <translation>%1: %2 занят: его удерживает %3. Закройте эту программу и повторите попытку.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>другая программа</translation>
    </message>
    <message>
        <source>%1: %2 is not a serial port.</source>
        <translation>%1: %2 не является последовательным портом.</translation>
    </message>
    <message>
        <source>Correct %1, which names this device.</source>
        <translation>Исправьте %1, которая указывает это устройство.</translation>
    </message>
    <message>
        <source>Bind %1 to the serial adapter&apos;s device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Привяжите %1 к устройству последовательного адаптера (Устройство... в окне порта или gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Name the device of the serial adapter, such as /dev/ttyUSB0.</source>
        <translation>Укажите устройство последовательного адаптера, например /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <extracomment>%1 is &quot;Unable to open com port COM2&quot;, %2 the system&apos;s reason, %3 the device</extracomment>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>The %1 line of %2 could not be set: %3</source>
        <translation>Не удалось установить линию %1 порта %2: %3</translation>
    </message>
    <message>
        <source>the device has gone</source>
        <translation>устройство пропало</translation>
    </message>
    <message>
        <source>the line stopped taking data, as when flow control holds it or the adapter is stuck. Check the cable and the adapter, then try again</source>
        <translation>линия перестала принимать данные, например её держит управление потоком или адаптер завис. Проверьте кабель и адаптер и повторите попытку</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>&quot;writing on COM2: the device has gone&quot;</extracomment>
        <translation>%1 на %2: %3</translation>
    </message>
    <message>
        <source>clearing</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>draining</source>
        <translation>Отправка буфера</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Чтение</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>GSM controller ZARIN64</source>
        <translation>GSM-контроллер ZARIN64</translation>
    </message>
    <message>
        <source>Main system parameters</source>
        <translation>Основные параметры системы</translation>
    </message>
    <message>
        <source>General SMS parameters</source>
        <translation>Общие параметры SMS</translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Вход [ARM]</translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>События сбоя питания</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Вход 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вход 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Вход 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Вход 4</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Реле</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Реле 1</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Реле 2</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Configuration of the %1</source>
        <extracomment>%1 is the controller, as the tree&apos;s first node names it.</extracomment>
        <translation>Конфигурация: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>Configuration sheet</source>
        <translation>Лист конфигурации</translation>
    </message>
    <message>
        <source>Include password</source>
        <translation>Печатать пароль</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Печать конфигурации</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Невозможно сохранить файл.</translation>
    </message>
    <message>
        <source>It is impossible to print the configuration.</source>
        <translation>Невозможно напечатать конфигурацию.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Application running</source>
        <translation>Программа уже запущена</translation>
    </message>
    <message>
        <source>The folder for the program&apos;s files cannot be made: %1.</source>
        <translation>Невозможно создать папку для файлов программы: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation>Невозможно создать %1</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>ZARIN64 not found on %1</source>
        <translation>ZARIN64 не найден на %1</translation>
    </message>
    <message>
        <source>Version V %1 are not supported</source>
        <translation>Версия V %1 не поддерживается</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
    <message>
        <source>Programming...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Чтение конфигурации...</translation>
    </message>
    <message>
        <source>Com port not found</source>
        <translation>COM-порт не найден</translation>
    </message>
    <message>
        <source>Identification...</source>
        <translation>Идентификация...</translation>
    </message>
    <message>
        <source>Reading completed successfully</source>
        <translation>Чтение успешно завершено</translation>
    </message>
    <message>
        <source>Programming completed successfully</source>
        <translation>Запись успешно завершена</translation>
    </message>
    <message>
        <source>Programming error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are conform current configuration</source>
        <translation>Конфигурация ZARIN64 совпадает с текущей конфигурацией</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are not conform current configuration</source>
        <translation>Конфигурация ZARIN64 не совпадает с текущей конфигурацией</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>checked</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровнем</translation>
    </message>
    <message>
        <source>impulse, %1 Sec.</source>
        <translation>импульсом, %1 с</translation>
    </message>
</context>
<context>
    <name>gsm::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Ver %1  for  FW%2</source>
        <extracomment>The program&apos;s version, then the controller&apos;s firmware it is made for.</extracomment>
        <translation>Вер. %1  для  FW%2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>gsm::DeviceListDialog</name>
    <message>
        <source>Device for %1</source>
        <translation>Устройство для %1</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>a device the list does not show, such as /dev/pts/3</source>
        <translation>устройство не из списка, например /dev/pts/3</translation>
    </message>
    <message>
        <source>Or &amp;path:</source>
        <translation>Или &amp;путь:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Об&amp;новить</translation>
    </message>
    <message>
        <source>&amp;Unbind</source>
        <translation>От&amp;вязать</translation>
    </message>
    <message>
        <source>%1 stands for its standard device again</source>
        <translation>%1 снова означает своё стандартное устройство</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Type the path of a serial line, such as /dev/ttyUSB0 or the link that gsmprog-sim prints.</source>
        <translation>Введите путь к последовательному порту, например /dev/ttyUSB0 или ссылку от gsmprog-sim.</translation>
    </message>
    <message>
        <source>%1 is not a whole path. %2</source>
        <translation>%1 — не полный путь. %2</translation>
    </message>
    <message>
        <source>There is no device %1. Check the path; start the simulator or plug the adapter in first, then press OK again.</source>
        <translation>Устройства %1 нет. Проверьте путь; сначала запустите симулятор или подключите адаптер, затем снова нажмите OK.</translation>
    </message>
    <message>
        <source>%1 is a file, not a device. %2</source>
        <translation>%1 — файл, а не устройство. %2</translation>
    </message>
    <message>
        <source>%1 is a device, but not a serial line. %2</source>
        <translation>%1 — устройство, но не последовательный порт. %2</translation>
    </message>
    <message>
        <source>Plugged in just now: %1. OK binds it to %2.</source>
        <translation>Только что подключено: %1. OK привяжет его к %2.</translation>
    </message>
    <message>
        <source>No serial device is present. Plug the adapter in: it appears here by itself.</source>
        <translation>Последовательных устройств нет. Подключите адаптер: он появится здесь сам.</translation>
    </message>
    <message>
        <source>Choose the device for %1. An adapter plugged in now appears here by itself and is selected.</source>
        <translation>Выберите устройство для %1. Адаптер, подключённый сейчас, появится здесь сам и будет выбран.</translation>
    </message>
</context>
<context>
    <name>gsm::DifferencesDialog</name>
    <message>
        <source>Save differences</source>
        <translation>Сохранить различия</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Differences: editor and controller</source>
        <translation>Различия: редактор и контроллер</translation>
    </message>
    <message>
        <source>Differences: editor and file</source>
        <translation>Различия: редактор и файл</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>In the editor</source>
        <translation>В редакторе</translation>
    </message>
    <message>
        <source>In the controller</source>
        <translation>В контроллере</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>В файле</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) differ.</source>
        <translation>
            <numerusform>%n параметр отличается.</numerusform>
            <numerusform>%n параметра отличаются.</numerusform>
            <numerusform>%n параметров отличаются.</numerusform>
        </translation>
    </message>
    <message>
        <source>The controller holds the configuration shown in the editor.</source>
        <translation>Контроллер содержит конфигурацию, показанную в редакторе.</translation>
    </message>
    <message>
        <source>The file holds the configuration shown in the editor.</source>
        <translation>Файл содержит конфигурацию, показанную в редакторе.</translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the controller differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Ни один параметр не отличается, но контроллер отличается битами, которых редактор не показывает (байт %1).</numerusform>
            <numerusform>Ни один параметр не отличается, но контроллер отличается битами, которых редактор не показывает (байты %1).</numerusform>
            <numerusform>Ни один параметр не отличается, но контроллер отличается битами, которых редактор не показывает (байты %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the file differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Ни один параметр не отличается, но файл отличается битами, которых редактор не показывает (байт %1).</numerusform>
            <numerusform>Ни один параметр не отличается, но файл отличается битами, которых редактор не показывает (байты %1).</numerusform>
            <numerusform>Ни один параметр не отличается, но файл отличается битами, которых редактор не показывает (байты %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n difference(s)</source>
        <translation>
            <numerusform>Скопировано %n различие</numerusform>
            <numerusform>Скопировано %n различия</numerusform>
            <numerusform>Скопировано %n различий</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Невозможно сохранить файл.</translation>
    </message>
</context>
<context>
    <name>gsm::MainWindow</name>
    <message>
        <source>Configuration file</source>
        <translation>Файл конфигурации</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Controller firmware</source>
        <translation>Прошивка контроллера</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Set S&amp;tandart Configuration</source>
        <translation>Установить &amp;стандартную конфигурацию</translation>
    </message>
    <message>
        <source>Set Standart configuration</source>
        <translation>Установить стандартную конфигурацию</translation>
    </message>
    <message>
        <source>&amp;Open Configuration File...</source>
        <translation>&amp;Открыть файл конфигурации...</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Открыть файл конфигурации</translation>
    </message>
    <message>
        <source>&amp;Save Current Configuration To File...</source>
        <translation>Со&amp;хранить текущую конфигурацию в файл...</translation>
    </message>
    <message>
        <source>Save current configuration to file</source>
        <translation>Сохранить текущую конфигурацию в файл</translation>
    </message>
    <message>
        <source>Co&amp;mpare with file...</source>
        <translation>Сравнить с &amp;файлом...</translation>
    </message>
    <message>
        <source>Compare current configuration with a file</source>
        <translation>Сравнить текущую конфигурацию с файлом</translation>
    </message>
    <message>
        <source>&amp;Print configuration...</source>
        <translation>&amp;Печать конфигурации...</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Печать конфигурации</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Экспорт в PDF...</translation>
    </message>
    <message>
        <source>Save the configuration sheet as PDF</source>
        <translation>Сохранить лист конфигурации в PDF</translation>
    </message>
    <message>
        <source>&amp;Program configuration</source>
        <translation>&amp;Запрограммировать конфигурацию</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>The toolbar&apos;s button: send the configuration to the controller.</extracomment>
        <translation>Программировать</translation>
    </message>
    <message>
        <source>Send configuration to controller</source>
        <translation>Записать конфигурацию в контроллер</translation>
    </message>
    <message>
        <source>&amp;Read configuration</source>
        <translation>&amp;Считать конфигурацию</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>The toolbar&apos;s button: read the configuration from the controller.</extracomment>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Read configuration from controller</source>
        <translation>Считать конфигурацию из контроллера</translation>
    </message>
    <message>
        <source>&amp;Compare configuration</source>
        <translation>Сра&amp;внить конфигурацию</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The toolbar&apos;s button: compare the controller&apos;s configuration with the one edited.</extracomment>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Compare current configuration with configuration of controller</source>
        <translation>Сравнить текущую конфигурацию с конфигурацией контроллера</translation>
    </message>
    <message>
        <source>&amp;Differences...</source>
        <translation>&amp;Различия...</translation>
    </message>
    <message>
        <source>Show the parameters in which the controller differs</source>
        <translation>Показать параметры, которыми отличается контроллер</translation>
    </message>
    <message>
        <source>&amp;Communication Port Setup...</source>
        <translation>&amp;Настройка порта связи...</translation>
    </message>
    <message>
        <source>Communication Port Setup</source>
        <translation>Настройка порта связи</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <extracomment>The text after the tab is the key shown beside the item: keep it.</extracomment>
        <translation>В&amp;ыход	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Se&amp;tup</source>
        <translation>&amp;Настройка</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Система</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>The controller on %1, read at %2.</source>
        <extracomment>%1 is the port (COM2), %2 the time.</extracomment>
        <translation>Контроллер на %1, считан в %2.</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Последняя передача</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <translation>Файл %1.</translation>
    </message>
    <message>
        <source>The user&apos;s guide could not be shown in a web browser: %1</source>
        <translation>Не удалось показать руководство пользователя в веб-браузере: %1</translation>
    </message>
    <message>
        <source>&amp;User&apos;s guide</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Сочетания &amp;клавиш</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Сохранить файл конфигурации</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Файлы конфигурации (*.cnt)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Compare with configuration file</source>
        <translation>Сравнить с файлом конфигурации</translation>
    </message>
    <message>
        <source>The configuration cannot be kept in %1: %2.
Save it in another file, or it is lost when the program closes.</source>
        <translation>Конфигурацию невозможно сохранить в %1: %2.
Сохраните её в другой файл, иначе она будет потеряна при закрытии программы.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Close &amp;without saving</source>
        <translation>Закрыть &amp;без сохранения</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File already exist.
Do You want to replace it.</source>
        <translation>Файл уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Невозможно сохранить файл.</translation>
    </message>
    <message>
        <source>The user&apos;s guide is not installed. It was looked for in:
%1</source>
        <translation>Руководство пользователя не установлено. Искали в:
%1</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Открыть строку меню</translation>
    </message>
    <message>
        <source>Productio&amp;n...</source>
        <translation>&amp;Производство...</translation>
    </message>
    <message>
        <source>Program every unit connected to the chosen ports</source>
        <translation>Программировать каждое устройство, подключённое к выбранным портам</translation>
    </message>
    <message>
        <source>The Production window holds the port %1.</source>
        <translation>Порт %1 занят окном «Производство».</translation>
    </message>
    <message>
        <source>Stop the station there to use the port here.</source>
        <translation>Остановите там станцию, чтобы использовать порт здесь.</translation>
    </message>
</context>
<context>
    <name>gsm::PortDialog</name>
    <message>
        <source>, set by %1</source>
        <extracomment>After the device a port name stands for, when an environment variable (%1) put it there.</extracomment>
        <translation>, задано в %1</translation>
    </message>
    <message>
        <source>NC</source>
        <extracomment>Status bar, in place of the port&apos;s name (COM2): no port is open. Two or three letters.</extracomment>
        <translation>НП</translation>
    </message>
    <message>
        <source>Communication Port Setup...</source>
        <translation>Настройка порта связи...</translation>
    </message>
    <message>
        <source>&amp;Device...</source>
        <translation>&amp;Устройство...</translation>
    </message>
    <message>
        <source>Binds the chosen name to a serial device</source>
        <translation>Привязывает выбранное имя к последовательному устройству</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>gsm::ProductionWindow</name>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>%1 at identification</source>
        <translation>%1 при идентификации</translation>
    </message>
    <message>
        <source>%1 after block %2</source>
        <translation>%1 после блока %2</translation>
    </message>
    <message>
        <source>%1 at the first block</source>
        <translation>%1 на первом блоке</translation>
    </message>
    <message>
        <source>%1 while reading back</source>
        <translation>%1 при контрольном чтении</translation>
    </message>
    <message>
        <source>Waiting for a unit</source>
        <translation>Ожидание устройства</translation>
    </message>
    <message>
        <source>Programming %1 %</source>
        <translation>Запись %1 %</translation>
    </message>
    <message>
        <source>Done: remove the unit</source>
        <translation>Готово: отключите устройство</translation>
    </message>
    <message>
        <source>Failed: %1: remove the unit</source>
        <translation>Ошибка: %1: отключите устройство</translation>
    </message>
    <message>
        <source>Device missing: plug the adapter in</source>
        <translation>Нет устройства: подключите адаптер</translation>
    </message>
    <message>
        <source>No rows left in the units table</source>
        <translation>В таблице устройств не осталось строк</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Programmed: %1   Failed: %2</source>
        <translation>Записано: %1   Ошибок: %2</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Производство</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>The editor&apos;s configuration</source>
        <translation>Конфигурация редактора</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Файл конфигурации</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Файлы конфигурации (*.cnt)</translation>
    </message>
    <message>
        <source>none: every unit gets the configuration</source>
        <translation>нет: каждое устройство получает конфигурацию</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Таблицы (*.csv)</translation>
    </message>
    <message>
        <source>a CSV file, or postgresql://USER@HOST/DB</source>
        <translation>файл CSV или postgresql://USER@HOST/DB</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Конфигурация:</translation>
    </message>
    <message>
        <source>Units table:</source>
        <translation>Таблица устройств:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Журнал:</translation>
    </message>
    <message>
        <source>Units table</source>
        <translation>Таблица устройств</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (отсутствует)</translation>
    </message>
    <message>
        <source>Choose at least one port.</source>
        <translation>Выберите хотя бы один порт.</translation>
    </message>
    <message>
        <source>%1 is the same device as another port chosen.</source>
        <translation>%1 — то же устройство, что и другой выбранный порт.</translation>
    </message>
    <message>
        <source>Choose the configuration file.</source>
        <translation>Выберите файл конфигурации.</translation>
    </message>
    <message>
        <source>The configuration cannot be read: %1: %2</source>
        <translation>Невозможно прочитать конфигурацию: %1: %2</translation>
    </message>
    <message>
        <source>The units table cannot be read:
%1</source>
        <translation>Невозможно прочитать таблицу устройств:
%1</translation>
    </message>
    <message>
        <source>The record cannot be opened: %1</source>
        <translation>Невозможно открыть журнал: %1</translation>
    </message>
    <message>
        <source>A thread for every port cannot be started.</source>
        <translation>Невозможно запустить поток для каждого порта.</translation>
    </message>
    <message>
        <source>The record cannot be written: %1. The station stops.</source>
        <translation>Невозможно записать журнал: %1. Станция останавливается.</translation>
    </message>
    <message>
        <source>The station is running. Stop it and close the window?</source>
        <translation>Станция работает. Остановить её и закрыть окно?</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Остановить и закрыть</translation>
    </message>
    <message>
        <source>choose a new record file under Record</source>
        <translation>выберите новый файл журнала в поле «Журнал»</translation>
    </message>
</context>
<context>
    <name>gsm::ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>gsm::TransferDialog</name>
    <message>
        <source>Transmit operation</source>
        <translation>Передача данных</translation>
    </message>
</context>
<context>
    <name>gsm::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
</TS>
