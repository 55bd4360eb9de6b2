<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Areas</name>
    <message>
        <source>Main system parameters</source>
        <translation>Основні параметри системи</translation>
    </message>
    <message>
        <source>Calling Number</source>
        <translation>Номер виклику</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>Column over a narrow drop-down: how many times the phone is called (keep it short).</extracomment>
        <translation>Дзвінок</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>General SMS Parameters</source>
        <translation>Загальні параметри SMS</translation>
    </message>
    <message>
        <source> Point of time of getting a test message,  HH:ММ </source>
        <extracomment>A group box&apos;s title (keep the blanks at both ends); HH:MM is the time&apos;s format.</extracomment>
        <translation> Час отримання тестового повідомлення,  ГГ:ХХ </translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>Події збою живлення</translation>
    </message>
    <message>
        <source> Power </source>
        <translation> Живлення </translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Вхід [ARM]</translation>
    </message>
    <message>
        <source> Active level of input </source>
        <translation> Активний рівень входу </translation>
    </message>
    <message>
        <source> Input mode </source>
        <translation> Режим входу </translation>
    </message>
    <message>
        <source>change into DISARM mode only by use SMS</source>
        <translation>зняття з охорони (DISARM) лише через SMS</translation>
    </message>
    <message>
        <source> Announce when change mode </source>
        <translation> Сповіщення при зміні режиму </translation>
    </message>
    <message>
        <source>Transmitting delay of signal message
and control of relay after sensor activating, Sec</source>
        <translation>Затримка тривожного повідомлення і керування реле після спрацювання датчика, с</translation>
    </message>
    <message>
        <source> Reaction of the relay on going of input </source>
        <translation> Реакція реле на спрацювання входу </translation>
    </message>
    <message>
        <source> in active condition </source>
        <translation> в активному стані </translation>
    </message>
    <message>
        <source> in passive condition </source>
        <translation> в пасивному стані </translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Реле %1</translation>
    </message>
    <message>
        <source> Commutation type of relay </source>
        <translation> Тип комутації реле </translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>The unit after the pulse time&apos;s field: seconds.</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source> Relay switch on </source>
        <translation> Увімкнення реле </translation>
    </message>
    <message>
        <source> Relay switch off </source>
        <translation> Вимкнення реле </translation>
    </message>
    <message>
        <source>when transit into ARM mode</source>
        <translation>при постановці на охорону (ARM)</translation>
    </message>
    <message>
        <source>when transit into DISARM mode</source>
        <translation>при знятті з охорони (DISARM)</translation>
    </message>
    <message>
        <source>on SMS command</source>
        <translation>за командою SMS</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входи</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вхід %1</translation>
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
        <translation>Телефон %1, дзвінки</translation>
    </message>
    <message>
        <source>Phone %1 SMS</source>
        <translation>Телефон %1, SMS</translation>
    </message>
    <message>
        <source>Continuance of connection of dial, Sec</source>
        <translation>Тривалість з&apos;єднання під час дзвінка, с</translation>
    </message>
    <message>
        <source>Control only from phones of the list</source>
        <translation>Керування лише з телефонів зі списку</translation>
    </message>
    <message>
        <source>Always acknowledge the execution of command</source>
        <translation>Завжди підтверджувати виконання команди</translation>
    </message>
    <message>
        <source>Point of time of getting a test message %1</source>
        <translation>Час тестового повідомлення %1</translation>
    </message>
    <message>
        <source>Active level of input</source>
        <translation>Активний рівень входу</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низький</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>Input mode</source>
        <translation>Режим входу</translation>
    </message>
    <message>
        <source>Change the mode (ARM/DISARM) by impulse</source>
        <translation>Зміна режиму (ARM/DISARM) імпульсом</translation>
    </message>
    <message>
        <source>Active level - ARM, passive - DISARM</source>
        <translation>Активний рівень - ARM, пасивний - DISARM</translation>
    </message>
    <message>
        <source>Change into ARM mode by impulse,</source>
        <translation>Постановка на охорону (ARM) імпульсом,</translation>
    </message>
    <message>
        <source>Averaging time of input signal, mSec</source>
        <translation>Час усереднення сигналу входу, мс</translation>
    </message>
    <message>
        <source>Delay of arm after coming active level, Sec</source>
        <translation>Затримка постановки на охорону після появи активного рівня, с</translation>
    </message>
    <message>
        <source>Form SMS when change into ARM mode</source>
        <translation>SMS при постановці на охорону (ARM)</translation>
    </message>
    <message>
        <source>Form SMS when change into DISARM mode</source>
        <translation>SMS при знятті з охорони (DISARM)</translation>
    </message>
    <message>
        <source>Form SMS when power fault</source>
        <translation>SMS при зникненні живлення</translation>
    </message>
    <message>
        <source>Form SMS when power recovery</source>
        <translation>SMS при відновленні живлення</translation>
    </message>
    <message>
        <source>Dial when power fault</source>
        <translation>Дзвінок при зникненні живлення</translation>
    </message>
    <message>
        <source>Form SMS when battery discharge</source>
        <translation>SMS при розряді акумулятора</translation>
    </message>
    <message>
        <source>Dial when battery discharge</source>
        <translation>Дзвінок при розряді акумулятора</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Задіяти</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Назва входу</translation>
    </message>
    <message>
        <source>Name of active condition of input</source>
        <translation>Назва активного стану входу</translation>
    </message>
    <message>
        <source>Name of passive condition of input</source>
        <translation>Назва пасивного стану входу</translation>
    </message>
    <message>
        <source>Low (&lt; +1V)</source>
        <translation>Низький (&lt; +1В)</translation>
    </message>
    <message>
        <source>Non connected (free)</source>
        <translation>Не під&apos;єднано (вільний)</translation>
    </message>
    <message>
        <source>High (+2V to +24V)</source>
        <translation>Високий (від +2В до +24В)</translation>
    </message>
    <message>
        <source>Low (&lt; +1V) or High (+2V to +24V)</source>
        <translation>Низький (&lt; +1В) або високий (від +2В до +24В)</translation>
    </message>
    <message>
        <source>24 hours control (despite of guarding mode)</source>
        <translation>Цілодобовий контроль (незалежно від охорони)</translation>
    </message>
    <message>
        <source>Transmitting delay of signal message and control of relay after sensor activating, Sec</source>
        <translation>Затримка тривожного повідомлення і керування реле після спрацювання датчика, с</translation>
    </message>
    <message>
        <source>Recovery time of scanning sensor after activating, Min</source>
        <translation>Час відновлення опитування датчика після спрацювання, хв</translation>
    </message>
    <message>
        <source>Form SMS when input is activated</source>
        <translation>SMS при спрацюванні входу</translation>
    </message>
    <message>
        <source>Dial when input is activated</source>
        <translation>Дзвінок при спрацюванні входу</translation>
    </message>
    <message>
        <source>Controlling of the relay by alarm event</source>
        <translation>Керування реле за тривожною подією</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 1</source>
        <translation>Реакція в активному стані, реле 1</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 2</source>
        <translation>Реакція в активному стані, реле 2</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 1</source>
        <translation>Реакція в пасивному стані, реле 1</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 2</source>
        <translation>Реакція в пасивному стані, реле 2</translation>
    </message>
    <message>
        <source>Relay name</source>
        <translation>Назва реле</translation>
    </message>
    <message>
        <source>Commutation type of relay</source>
        <translation>Тип комутації реле</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>How the relay switches: held as long as the event lasts, or a pulse.</extracomment>
        <translation>рівнем</translation>
    </message>
    <message>
        <source>impulse</source>
        <translation>імпульсом</translation>
    </message>
    <message>
        <source>Pulse time, Sec.</source>
        <translation>Тривалість імпульсу, с</translation>
    </message>
    <message>
        <source>Relay switch on when transit into ARM mode</source>
        <translation>Увімкнення реле при постановці на охорону (ARM)</translation>
    </message>
    <message>
        <source>Relay switch on when transit into DISARM mode</source>
        <translation>Увімкнення реле при знятті з охорони (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch on on SMS command</source>
        <translation>Увімкнення реле за командою SMS</translation>
    </message>
    <message>
        <source>Relay switch off when transit into ARM mode</source>
        <translation>Вимкнення реле при постановці на охорону (ARM)</translation>
    </message>
    <message>
        <source>Relay switch off when transit into DISARM mode</source>
        <translation>Вимкнення реле при знятті з охорони (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch off on SMS command</source>
        <translation>Вимкнення реле за командою SMS</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the command it undoes: &quot;&amp;Undo Open&quot;</extracomment>
        <translation>&amp;Скасувати: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it holds %1 bytes where a configuration file holds %2</source>
        <translation>у ньому %1 байт, а у файлі конфігурації %2</translation>
    </message>
    <message>
        <source>its check byte does not match the configuration it holds</source>
        <translation>його контрольний байт не збігається із записаною конфігурацією</translation>
    </message>
    <message>
        <source>it does not begin as a configuration file does</source>
        <translation>він починається не так, як файл конфігурації</translation>
    </message>
    <message>
        <source>It is impossible to open a file.</source>
        <translation>Неможливо відкрити файл.</translation>
    </message>
    <message>
        <source>Unknown format of a file</source>
        <translation>Невідомий формат файлу</translation>
    </message>
    <message>
        <source>the configuration</source>
        <extracomment>What a file is named for: &quot;name another file for the configuration&quot;</extracomment>
        <translation>конфігурації</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What a file is named for: &quot;name another file for the PDF&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the table</source>
        <extracomment>What a file is named for: &quot;name another file for the table&quot;</extracomment>
        <translation>таблиці</translation>
    </message>
    <message>
        <source>a configuration</source>
        <extracomment>What a file holds: &quot;holds a configuration, which ... may not replace&quot;</extracomment>
        <translation>конфігурацію</translation>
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
        <translation>дані іншого роду</translation>
    </message>
    <message>
        <source>is also a file the command reads; name another file for %1</source>
        <translation>це також файл, який читає команда; вкажіть інший файл для %1</translation>
    </message>
    <message>
        <source>holds %1, which %2 may not replace; name another file for %2</source>
        <extracomment>After the file&apos;s name: &quot;site.pdf: holds a configuration, which the PDF may not replace&quot;</extracomment>
        <translation>містить %1, і це не можна замінити файлом для %2; вкажіть інший файл для %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>ім&apos;я файлу не задано</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>це символічне посилання, через яке запис не ведеться</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл лише для читання</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>The port bindings could not be saved in %1: %2.</source>
        <translation>Не вдалося зберегти прив&apos;язки портів у %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>його не можна прочитати: %1</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>він більший за %1 КіБ</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>не можна створити файл блокування %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>не можна заблокувати файл блокування %1: %2</translation>
    </message>
    <message>
        <source>another program has held %1 for %2 seconds</source>
        <translation>інша програма утримує %1 вже %2 с</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored: %2.</source>
        <translation>%1 не можна прочитати, файл не враховується: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored.</source>
        <translation>%1 не можна прочитати, файл не враховується.</translation>
    </message>
    <message>
        <source>%1 is damaged and is ignored: every COM name stands for its standard device.</source>
        <translation>%1 пошкоджений і не враховується: кожне ім&apos;я COM позначає свій стандартний пристрій.</translation>
    </message>
    <message>
        <source>In %1, these names name no device path and are ignored: %2.</source>
        <translation>У %1 ці імена не вказують шлях пристрою і не враховуються: %2.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не можна створити теку %1</translation>
    </message>
    <message>
        <source>the old file cannot be kept as %1: %2</source>
        <translation>старий файл не можна зберегти як %1: %2</translation>
    </message>
    <message>
        <source>USB device %1:%2</source>
        <translation>USB-пристрій %1:%2</translation>
    </message>
    <message>
        <source>not present</source>
        <extracomment>A port&apos;s device that the system does not have: &quot;/dev/ttyUSB0 (not present)&quot;</extracomment>
        <translation>відсутній</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Who holds a busy port: &quot;held by process 4711&quot;</extracomment>
        <translation>процес %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Who holds a busy port: &quot;held by minicom (process 4711)&quot;</extracomment>
        <translation>%1 (процес %2)</translation>
    </message>
    <message>
        <source>Unable to open com port %1</source>
        <translation>Неможливо відкрити COM-порт %1</translation>
    </message>
    <message>
        <source>%1: there is no device %2.</source>
        <translation>%1: пристрою %2 немає.</translation>
    </message>
    <message>
        <source>%1: there is no serial port behind %2.</source>
        <translation>%1: за %2 немає послідовного порту.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or correct %1, which names this device.</source>
        <translation>Перевірте, чи під&apos;єднано адаптер, або виправте %1, яка вказує цей пристрій.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to another device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Перевірте, чи під&apos;єднано адаптер, або прив&apos;яжіть %1 до іншого пристрою (Пристрій... у вікні порту або gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to its device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Перевірте, чи під&apos;єднано адаптер, або прив&apos;яжіть %1 до його пристрою (Пристрій... у вікні порту або gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in.</source>
        <translation>Перевірте, чи під&apos;єднано адаптер.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to root. Joining a group does not help here: a udev rule or the administrator must grant you access to it.</source>
        <translation>%1: немає доступу до %2, він належить root. Вступ до групи тут не допоможе: доступ має надати правило udev або адміністратор.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to the group %3. Add yourself to it with &quot;sudo usermod -aG %3 $USER&quot;, then log in again.</source>
        <translation>%1: немає доступу до %2, він належить групі %3. Вступіть до неї командою «sudo usermod -aG %3 $USER», потім увійдіть у систему знову.</translation>
    </message>
    <message>
        <source>%1: %2 is busy, held by %3. Close that program and try again.</source>
        <translation>%1: %2 зайнятий: його утримує %3. Закрийте цю програму і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>інша програма</translation>
    </message>
    <message>
        <source>%1: %2 is not a serial port.</source>
        <translation>%1: %2 не є послідовним портом.</translation>
    </message>
    <message>
        <source>Correct %1, which names this device.</source>
        <translation>Виправте %1, яка вказує цей пристрій.</translation>
    </message>
    <message>
        <source>Bind %1 to the serial adapter&apos;s device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Прив&apos;яжіть %1 до пристрою послідовного адаптера (Пристрій... у вікні порту або gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Name the device of the serial adapter, such as /dev/ttyUSB0.</source>
        <translation>Вкажіть пристрій послідовного адаптера, наприклад /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <extracomment>%1 is &quot;Unable to open com port COM2&quot;, %2 the system&apos;s reason, %3 the device</extracomment>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>The %1 line of %2 could not be set: %3</source>
        <translation>Не вдалося встановити лінію %1 порту %2: %3</translation>
    </message>
    <message>
        <source>the device has gone</source>
        <translation>пристрій зник</translation>
    </message>
    <message>
        <source>the line stopped taking data, as when flow control holds it or the adapter is stuck. Check the cable and the adapter, then try again</source>
        <translation>лінія перестала приймати дані, наприклад її тримає керування потоком або адаптер завис. Перевірте кабель і адаптер і спробуйте ще раз</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>&quot;writing on COM2: the device has gone&quot;</extracomment>
        <translation>%1 на %2: %3</translation>
    </message>
    <message>
        <source>clearing</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>draining</source>
        <translation>Надсилання буфера</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Читання</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>GSM controller ZARIN64</source>
        <translation>GSM-контролер ZARIN64</translation>
    </message>
    <message>
        <source>Main system parameters</source>
        <translation>Основні параметри системи</translation>
    </message>
    <message>
        <source>General SMS parameters</source>
        <translation>Загальні параметри SMS</translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Вхід [ARM]</translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>Події збою живлення</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Вхід 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вхід 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Вхід 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Вхід 4</translation>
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
        <translation>Значення</translation>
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
        <translation>Конфігурація: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>Configuration sheet</source>
        <translation>Аркуш конфігурації</translation>
    </message>
    <message>
        <source>Include password</source>
        <translation>Друкувати пароль</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Друк конфігурації</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Неможливо зберегти файл.</translation>
    </message>
    <message>
        <source>It is impossible to print the configuration.</source>
        <translation>Неможливо надрукувати конфігурацію.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Application running</source>
        <translation>Програма вже запущена</translation>
    </message>
    <message>
        <source>The folder for the program&apos;s files cannot be made: %1.</source>
        <translation>Неможливо створити теку для файлів програми: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation>Неможливо створити %1</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>ZARIN64 not found on %1</source>
        <translation>ZARIN64 не знайдено на %1</translation>
    </message>
    <message>
        <source>Version V %1 are not supported</source>
        <translation>Версія V %1 не підтримується</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Зчитування...</translation>
    </message>
    <message>
        <source>Programming...</source>
        <translation>Запис...</translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Зчитування конфігурації...</translation>
    </message>
    <message>
        <source>Com port not found</source>
        <translation>COM-порт не знайдено</translation>
    </message>
    <message>
        <source>Identification...</source>
        <translation>Ідентифікація...</translation>
    </message>
    <message>
        <source>Reading completed successfully</source>
        <translation>Зчитування успішно завершено</translation>
    </message>
    <message>
        <source>Programming completed successfully</source>
        <translation>Запис успішно завершено</translation>
    </message>
    <message>
        <source>Programming error</source>
        <translation>Помилка запису</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are conform current configuration</source>
        <translation>Конфігурація ZARIN64 збігається з поточною конфігурацією</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are not conform current configuration</source>
        <translation>Конфігурація ZARIN64 не збігається з поточною конфігурацією</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>checked</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>level</source>
        <translation>рівнем</translation>
    </message>
    <message>
        <source>impulse, %1 Sec.</source>
        <translation>імпульсом, %1 с</translation>
    </message>
</context>
<context>
    <name>gsm::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Ver %1  for  FW%2</source>
        <extracomment>The program&apos;s version, then the controller&apos;s firmware it is made for.</extracomment>
        <translation>Вер. %1  для  FW%2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Ел. пошта: %1</translation>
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
        <translation>Пристрій для %1</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>a device the list does not show, such as /dev/pts/3</source>
        <translation>пристрій не зі списку, наприклад /dev/pts/3</translation>
    </message>
    <message>
        <source>Or &amp;path:</source>
        <translation>Або &amp;шлях:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>О&amp;новити</translation>
    </message>
    <message>
        <source>&amp;Unbind</source>
        <translation>&amp;Відв&apos;язати</translation>
    </message>
    <message>
        <source>%1 stands for its standard device again</source>
        <translation>%1 знову означає свій стандартний пристрій</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Type the path of a serial line, such as /dev/ttyUSB0 or the link that gsmprog-sim prints.</source>
        <translation>Введіть шлях до послідовного порту, наприклад /dev/ttyUSB0 або посилання, яке виводить gsmprog-sim.</translation>
    </message>
    <message>
        <source>%1 is not a whole path. %2</source>
        <translation>%1 — не повний шлях. %2</translation>
    </message>
    <message>
        <source>There is no device %1. Check the path; start the simulator or plug the adapter in first, then press OK again.</source>
        <translation>Пристрою %1 немає. Перевірте шлях; спочатку запустіть симулятор або під&apos;єднайте адаптер, потім знову натисніть OK.</translation>
    </message>
    <message>
        <source>%1 is a file, not a device. %2</source>
        <translation>%1 — файл, а не пристрій. %2</translation>
    </message>
    <message>
        <source>%1 is a device, but not a serial line. %2</source>
        <translation>%1 — пристрій, але не послідовний порт. %2</translation>
    </message>
    <message>
        <source>Plugged in just now: %1. OK binds it to %2.</source>
        <translation>Щойно під&apos;єднано: %1. OK прив&apos;яже його до %2.</translation>
    </message>
    <message>
        <source>No serial device is present. Plug the adapter in: it appears here by itself.</source>
        <translation>Послідовних пристроїв немає. Під&apos;єднайте адаптер: він з&apos;явиться тут сам.</translation>
    </message>
    <message>
        <source>Choose the device for %1. An adapter plugged in now appears here by itself and is selected.</source>
        <translation>Виберіть пристрій для %1. Адаптер, під&apos;єднаний зараз, з&apos;явиться тут сам і буде вибраний.</translation>
    </message>
</context>
<context>
    <name>gsm::DifferencesDialog</name>
    <message>
        <source>Save differences</source>
        <translation>Зберегти відмінності</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>З&amp;берегти...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Differences: editor and controller</source>
        <translation>Відмінності: редактор і контролер</translation>
    </message>
    <message>
        <source>Differences: editor and file</source>
        <translation>Відмінності: редактор і файл</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Розділ</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>In the editor</source>
        <translation>У редакторі</translation>
    </message>
    <message>
        <source>In the controller</source>
        <translation>У контролері</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>У файлі</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) differ.</source>
        <translation>
            <numerusform>%n параметр відрізняється.</numerusform>
            <numerusform>%n параметри відрізняються.</numerusform>
            <numerusform>%n параметрів відрізняються.</numerusform>
        </translation>
    </message>
    <message>
        <source>The controller holds the configuration shown in the editor.</source>
        <translation>Контролер містить конфігурацію, показану в редакторі.</translation>
    </message>
    <message>
        <source>The file holds the configuration shown in the editor.</source>
        <translation>Файл містить конфігурацію, показану в редакторі.</translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the controller differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Жоден параметр не відрізняється, але контролер відрізняється бітами, яких редактор не показує (байт %1).</numerusform>
            <numerusform>Жоден параметр не відрізняється, але контролер відрізняється бітами, яких редактор не показує (байти %1).</numerusform>
            <numerusform>Жоден параметр не відрізняється, але контролер відрізняється бітами, яких редактор не показує (байти %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the file differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Жоден параметр не відрізняється, але файл відрізняється бітами, яких редактор не показує (байт %1).</numerusform>
            <numerusform>Жоден параметр не відрізняється, але файл відрізняється бітами, яких редактор не показує (байти %1).</numerusform>
            <numerusform>Жоден параметр не відрізняється, але файл відрізняється бітами, яких редактор не показує (байти %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n difference(s)</source>
        <translation>
            <numerusform>Скопійовано %n відмінність</numerusform>
            <numerusform>Скопійовано %n відмінності</numerusform>
            <numerusform>Скопійовано %n відмінностей</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Неможливо зберегти файл.</translation>
    </message>
</context>
<context>
    <name>gsm::MainWindow</name>
    <message>
        <source>Configuration file</source>
        <translation>Файл конфігурації</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Послідовний порт</translation>
    </message>
    <message>
        <source>Controller firmware</source>
        <translation>Прошивка контролера</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Set S&amp;tandart Configuration</source>
        <translation>Встановити &amp;стандартну конфігурацію</translation>
    </message>
    <message>
        <source>Set Standart configuration</source>
        <translation>Встановити стандартну конфігурацію</translation>
    </message>
    <message>
        <source>&amp;Open Configuration File...</source>
        <translation>&amp;Відкрити файл конфігурації...</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Відкрити файл конфігурації</translation>
    </message>
    <message>
        <source>&amp;Save Current Configuration To File...</source>
        <translation>&amp;Зберегти поточну конфігурацію у файл...</translation>
    </message>
    <message>
        <source>Save current configuration to file</source>
        <translation>Зберегти поточну конфігурацію у файл</translation>
    </message>
    <message>
        <source>Co&amp;mpare with file...</source>
        <translation>Порівняти з &amp;файлом...</translation>
    </message>
    <message>
        <source>Compare current configuration with a file</source>
        <translation>Порівняти поточну конфігурацію з файлом</translation>
    </message>
    <message>
        <source>&amp;Print configuration...</source>
        <translation>&amp;Друк конфігурації...</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Друк конфігурації</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Експорт у PDF...</translation>
    </message>
    <message>
        <source>Save the configuration sheet as PDF</source>
        <translation>Зберегти аркуш конфігурації у PDF</translation>
    </message>
    <message>
        <source>&amp;Program configuration</source>
        <translation>&amp;Запрограмувати конфігурацію</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>The toolbar&apos;s button: send the configuration to the controller.</extracomment>
        <translation>Програмувати</translation>
    </message>
    <message>
        <source>Send configuration to controller</source>
        <translation>Записати конфігурацію в контролер</translation>
    </message>
    <message>
        <source>&amp;Read configuration</source>
        <translation>З&amp;читати конфігурацію</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>The toolbar&apos;s button: read the configuration from the controller.</extracomment>
        <translation>Зчитати</translation>
    </message>
    <message>
        <source>Read configuration from controller</source>
        <translation>Зчитати конфігурацію з контролера</translation>
    </message>
    <message>
        <source>&amp;Compare configuration</source>
        <translation>&amp;Порівняти конфігурацію</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The toolbar&apos;s button: compare the controller&apos;s configuration with the one edited.</extracomment>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Compare current configuration with configuration of controller</source>
        <translation>Порівняти поточну конфігурацію з конфігурацією контролера</translation>
    </message>
    <message>
        <source>&amp;Differences...</source>
        <translation>&amp;Відмінності...</translation>
    </message>
    <message>
        <source>Show the parameters in which the controller differs</source>
        <translation>Показати параметри, якими відрізняється контролер</translation>
    </message>
    <message>
        <source>&amp;Communication Port Setup...</source>
        <translation>&amp;Налаштування порту зв&apos;язку...</translation>
    </message>
    <message>
        <source>Communication Port Setup</source>
        <translation>Налаштування порту зв&apos;язку</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <extracomment>The text after the tab is the key shown beside the item: keep it.</extracomment>
        <translation>Ви&amp;хід	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>З&amp;міни</translation>
    </message>
    <message>
        <source>Se&amp;tup</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Система</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Розділи</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>The controller on %1, read at %2.</source>
        <extracomment>%1 is the port (COM2), %2 the time.</extracomment>
        <translation>Контролер на %1, зчитаний о %2.</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Остання передача</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <translation>Файл %1.</translation>
    </message>
    <message>
        <source>The user&apos;s guide could not be shown in a web browser: %1</source>
        <translation>Не вдалося показати посібник користувача у веббраузері: %1</translation>
    </message>
    <message>
        <source>&amp;User&apos;s guide</source>
        <translation>Посібник &amp;користувача</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Гарячі клавіші</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Зберегти файл конфігурації</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Файли конфігурації (*.cnt)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Зберегти конфігурацію</translation>
    </message>
    <message>
        <source>Compare with configuration file</source>
        <translation>Порівняти з файлом конфігурації</translation>
    </message>
    <message>
        <source>The configuration cannot be kept in %1: %2.
Save it in another file, or it is lost when the program closes.</source>
        <translation>Конфігурацію неможливо зберегти в %1: %2.
Збережіть її в інший файл, інакше вона буде втрачена після закриття програми.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>Close &amp;without saving</source>
        <translation>Закрити &amp;без збереження</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File already exist.
Do You want to replace it.</source>
        <translation>Файл уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Неможливо зберегти файл.</translation>
    </message>
    <message>
        <source>The user&apos;s guide is not installed. It was looked for in:
%1</source>
        <translation>Посібник користувача не встановлено. Шукали в:
%1</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Відкрити рядок меню</translation>
    </message>
    <message>
        <source>Productio&amp;n...</source>
        <translation>Виро&amp;бництво...</translation>
    </message>
    <message>
        <source>Program every unit connected to the chosen ports</source>
        <translation>Програмувати кожен пристрій, підключений до вибраних портів</translation>
    </message>
    <message>
        <source>The Production window holds the port %1.</source>
        <translation>Порт %1 зайнятий вікном «Виробництво».</translation>
    </message>
    <message>
        <source>Stop the station there to use the port here.</source>
        <translation>Зупиніть там станцію, щоб використати порт тут.</translation>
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
        <translation>Налаштування порту зв&apos;язку...</translation>
    </message>
    <message>
        <source>&amp;Device...</source>
        <translation>&amp;Пристрій...</translation>
    </message>
    <message>
        <source>Binds the chosen name to a serial device</source>
        <translation>Прив&apos;язує вибране ім&apos;я до послідовного пристрою</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>gsm::ProductionWindow</name>
    <message>
        <source>no answer</source>
        <translation>немає відповіді</translation>
    </message>
    <message>
        <source>%1 at identification</source>
        <translation>%1 під час ідентифікації</translation>
    </message>
    <message>
        <source>%1 after block %2</source>
        <translation>%1 після блоку %2</translation>
    </message>
    <message>
        <source>%1 at the first block</source>
        <translation>%1 на першому блоці</translation>
    </message>
    <message>
        <source>%1 while reading back</source>
        <translation>%1 під час контрольного зчитування</translation>
    </message>
    <message>
        <source>Waiting for a unit</source>
        <translation>Очікування пристрою</translation>
    </message>
    <message>
        <source>Programming %1 %</source>
        <translation>Запис %1 %</translation>
    </message>
    <message>
        <source>Done: remove the unit</source>
        <translation>Готово: від’єднайте пристрій</translation>
    </message>
    <message>
        <source>Failed: %1: remove the unit</source>
        <translation>Помилка: %1: від’єднайте пристрій</translation>
    </message>
    <message>
        <source>Device missing: plug the adapter in</source>
        <translation>Немає пристрою: підключіть адаптер</translation>
    </message>
    <message>
        <source>No rows left in the units table</source>
        <translation>У таблиці пристроїв не залишилося рядків</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Programmed: %1   Failed: %2</source>
        <translation>Записано: %1   Помилок: %2</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Виробництво</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порти</translation>
    </message>
    <message>
        <source>The editor&apos;s configuration</source>
        <translation>Конфігурація редактора</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Файл конфігурації</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Файли конфігурації (*.cnt)</translation>
    </message>
    <message>
        <source>none: every unit gets the configuration</source>
        <translation>немає: кожен пристрій отримує конфігурацію</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Таблиці (*.csv)</translation>
    </message>
    <message>
        <source>a CSV file, or postgresql://USER@HOST/DB</source>
        <translation>файл CSV або postgresql://USER@HOST/DB</translation>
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
        <translation>Конфігурація:</translation>
    </message>
    <message>
        <source>Units table:</source>
        <translation>Таблиця пристроїв:</translation>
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
        <translation>Таблиця пристроїв</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (відсутній)</translation>
    </message>
    <message>
        <source>Choose at least one port.</source>
        <translation>Виберіть хоча б один порт.</translation>
    </message>
    <message>
        <source>%1 is the same device as another port chosen.</source>
        <translation>%1 — той самий пристрій, що й інший вибраний порт.</translation>
    </message>
    <message>
        <source>Choose the configuration file.</source>
        <translation>Виберіть файл конфігурації.</translation>
    </message>
    <message>
        <source>The configuration cannot be read: %1: %2</source>
        <translation>Неможливо прочитати конфігурацію: %1: %2</translation>
    </message>
    <message>
        <source>The units table cannot be read:
%1</source>
        <translation>Неможливо прочитати таблицю пристроїв:
%1</translation>
    </message>
    <message>
        <source>The record cannot be opened: %1</source>
        <translation>Неможливо відкрити журнал: %1</translation>
    </message>
    <message>
        <source>A thread for every port cannot be started.</source>
        <translation>Неможливо запустити потік для кожного порту.</translation>
    </message>
    <message>
        <source>The record cannot be written: %1. The station stops.</source>
        <translation>Неможливо записати журнал: %1. Станція зупиняється.</translation>
    </message>
    <message>
        <source>The station is running. Stop it and close the window?</source>
        <translation>Станція працює. Зупинити її та закрити вікно?</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Зупинити й закрити</translation>
    </message>
    <message>
        <source>choose a new record file under Record</source>
        <translation>виберіть новий файл журналу в полі «Журнал»</translation>
    </message>
</context>
<context>
    <name>gsm::ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
</context>
<context>
    <name>gsm::TransferDialog</name>
    <message>
        <source>Transmit operation</source>
        <translation>Передача даних</translation>
    </message>
</context>
<context>
    <name>gsm::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Зменшити</translation>
    </message>
</context>
</TS>
