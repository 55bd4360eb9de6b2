<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Areas</name>
    <message>
        <source>Main system parameters</source>
        <translation>Główne parametry systemu</translation>
    </message>
    <message>
        <source>Calling Number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>Column over a narrow drop-down: how many times the phone is called (keep it short).</extracomment>
        <translation>Połącz.</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>General SMS Parameters</source>
        <translation>Ogólne parametry SMS</translation>
    </message>
    <message>
        <source> Point of time of getting a test message,  HH:ММ </source>
        <extracomment>A group box&apos;s title (keep the blanks at both ends); HH:MM is the time&apos;s format.</extracomment>
        <translation> Godzina wiadomości testowej,  GG:MM </translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>Zdarzenia awarii zasilania</translation>
    </message>
    <message>
        <source> Power </source>
        <translation> Zasilanie </translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Wejście [ARM]</translation>
    </message>
    <message>
        <source> Active level of input </source>
        <translation> Poziom aktywny wejścia </translation>
    </message>
    <message>
        <source> Input mode </source>
        <translation> Tryb wejścia </translation>
    </message>
    <message>
        <source>change into DISARM mode only by use SMS</source>
        <translation>rozbrojenie (DISARM) tylko przez SMS</translation>
    </message>
    <message>
        <source> Announce when change mode </source>
        <translation> Powiadomienie o zmianie trybu </translation>
    </message>
    <message>
        <source>Transmitting delay of signal message
and control of relay after sensor activating, Sec</source>
        <translation>Opóźnienie wysłania alarmu i sterowania przekaźnikiem po zadziałaniu czujnika, s</translation>
    </message>
    <message>
        <source> Reaction of the relay on going of input </source>
        <translation> Reakcja przekaźników na wejście </translation>
    </message>
    <message>
        <source> in active condition </source>
        <translation> w stanie aktywnym </translation>
    </message>
    <message>
        <source> in passive condition </source>
        <translation> w stanie pasywnym </translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Przekaźnik %1</translation>
    </message>
    <message>
        <source> Commutation type of relay </source>
        <translation> Tryb przełączania przekaźnika </translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>The unit after the pulse time&apos;s field: seconds.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source> Relay switch on </source>
        <translation> Włączenie przekaźnika </translation>
    </message>
    <message>
        <source> Relay switch off </source>
        <translation> Wyłączenie przekaźnika </translation>
    </message>
    <message>
        <source>when transit into ARM mode</source>
        <translation>przy uzbrojeniu (ARM)</translation>
    </message>
    <message>
        <source>when transit into DISARM mode</source>
        <translation>przy rozbrojeniu (DISARM)</translation>
    </message>
    <message>
        <source>on SMS command</source>
        <translation>poleceniem SMS</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Wejście %1</translation>
    </message>
    <message>
        <source>Relays</source>
        <translation>Przekaźniki</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefon %1</translation>
    </message>
    <message>
        <source>Phone %1 Dial</source>
        <translation>Telefon %1, połączenia</translation>
    </message>
    <message>
        <source>Phone %1 SMS</source>
        <translation>Telefon %1, SMS</translation>
    </message>
    <message>
        <source>Continuance of connection of dial, Sec</source>
        <translation>Czas trwania połączenia, s</translation>
    </message>
    <message>
        <source>Control only from phones of the list</source>
        <translation>Sterowanie tylko z telefonów z listy</translation>
    </message>
    <message>
        <source>Always acknowledge the execution of command</source>
        <translation>Zawsze potwierdzaj wykonanie polecenia</translation>
    </message>
    <message>
        <source>Point of time of getting a test message %1</source>
        <translation>Godzina wiadomości testowej %1</translation>
    </message>
    <message>
        <source>Active level of input</source>
        <translation>Poziom aktywny wejścia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Input mode</source>
        <translation>Tryb wejścia</translation>
    </message>
    <message>
        <source>Change the mode (ARM/DISARM) by impulse</source>
        <translation>Zmiana trybu (ARM/DISARM) impulsem</translation>
    </message>
    <message>
        <source>Active level - ARM, passive - DISARM</source>
        <translation>Poziom aktywny - ARM, pasywny - DISARM</translation>
    </message>
    <message>
        <source>Change into ARM mode by impulse,</source>
        <translation>Uzbrojenie (ARM) impulsem,</translation>
    </message>
    <message>
        <source>Averaging time of input signal, mSec</source>
        <translation>Czas uśredniania sygnału wejścia, ms</translation>
    </message>
    <message>
        <source>Delay of arm after coming active level, Sec</source>
        <translation>Opóźnienie uzbrojenia po pojawieniu się poziomu aktywnego, s</translation>
    </message>
    <message>
        <source>Form SMS when change into ARM mode</source>
        <translation>SMS przy uzbrojeniu (ARM)</translation>
    </message>
    <message>
        <source>Form SMS when change into DISARM mode</source>
        <translation>SMS przy rozbrojeniu (DISARM)</translation>
    </message>
    <message>
        <source>Form SMS when power fault</source>
        <translation>SMS przy zaniku zasilania</translation>
    </message>
    <message>
        <source>Form SMS when power recovery</source>
        <translation>SMS przy powrocie zasilania</translation>
    </message>
    <message>
        <source>Dial when power fault</source>
        <translation>Połączenie przy zaniku zasilania</translation>
    </message>
    <message>
        <source>Form SMS when battery discharge</source>
        <translation>SMS przy rozładowaniu akumulatora</translation>
    </message>
    <message>
        <source>Dial when battery discharge</source>
        <translation>Połączenie przy rozładowaniu akumulatora</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Nazwa wejścia</translation>
    </message>
    <message>
        <source>Name of active condition of input</source>
        <translation>Nazwa stanu aktywnego wejścia</translation>
    </message>
    <message>
        <source>Name of passive condition of input</source>
        <translation>Nazwa stanu pasywnego wejścia</translation>
    </message>
    <message>
        <source>Low (&lt; +1V)</source>
        <translation>Niski (&lt; +1V)</translation>
    </message>
    <message>
        <source>Non connected (free)</source>
        <translation>Niepodłączone (wolne)</translation>
    </message>
    <message>
        <source>High (+2V to +24V)</source>
        <translation>Wysoki (od +2V do +24V)</translation>
    </message>
    <message>
        <source>Low (&lt; +1V) or High (+2V to +24V)</source>
        <translation>Niski (&lt; +1V) lub wysoki (od +2V do +24V)</translation>
    </message>
    <message>
        <source>24 hours control (despite of guarding mode)</source>
        <translation>Kontrola 24h (niezależnie od trybu czuwania)</translation>
    </message>
    <message>
        <source>Transmitting delay of signal message and control of relay after sensor activating, Sec</source>
        <translation>Opóźnienie wysłania alarmu i sterowania przekaźnikiem po zadziałaniu czujnika, s</translation>
    </message>
    <message>
        <source>Recovery time of scanning sensor after activating, Min</source>
        <translation>Czas powrotu czujnika do czuwania po zadziałaniu, min</translation>
    </message>
    <message>
        <source>Form SMS when input is activated</source>
        <translation>SMS przy zadziałaniu wejścia</translation>
    </message>
    <message>
        <source>Dial when input is activated</source>
        <translation>Połączenie przy zadziałaniu wejścia</translation>
    </message>
    <message>
        <source>Controlling of the relay by alarm event</source>
        <translation>Sterowanie przekaźnikiem zdarzeniem alarmowym</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 1</source>
        <translation>Reakcja w stanie aktywnym, przekaźnik 1</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 2</source>
        <translation>Reakcja w stanie aktywnym, przekaźnik 2</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 1</source>
        <translation>Reakcja w stanie pasywnym, przekaźnik 1</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 2</source>
        <translation>Reakcja w stanie pasywnym, przekaźnik 2</translation>
    </message>
    <message>
        <source>Relay name</source>
        <translation>Nazwa przekaźnika</translation>
    </message>
    <message>
        <source>Commutation type of relay</source>
        <translation>Tryb przełączania przekaźnika</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>How the relay switches: held as long as the event lasts, or a pulse.</extracomment>
        <translation>poziomem</translation>
    </message>
    <message>
        <source>impulse</source>
        <translation>impulsem</translation>
    </message>
    <message>
        <source>Pulse time, Sec.</source>
        <translation>Czas impulsu, s</translation>
    </message>
    <message>
        <source>Relay switch on when transit into ARM mode</source>
        <translation>Włączenie przekaźnika przy uzbrojeniu (ARM)</translation>
    </message>
    <message>
        <source>Relay switch on when transit into DISARM mode</source>
        <translation>Włączenie przekaźnika przy rozbrojeniu (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch on on SMS command</source>
        <translation>Włączenie przekaźnika poleceniem SMS</translation>
    </message>
    <message>
        <source>Relay switch off when transit into ARM mode</source>
        <translation>Wyłączenie przekaźnika przy uzbrojeniu (ARM)</translation>
    </message>
    <message>
        <source>Relay switch off when transit into DISARM mode</source>
        <translation>Wyłączenie przekaźnika przy rozbrojeniu (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch off on SMS command</source>
        <translation>Wyłączenie przekaźnika poleceniem SMS</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the command it undoes: &quot;&amp;Undo Open&quot;</extracomment>
        <translation>&amp;Cofnij: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it holds %1 bytes where a configuration file holds %2</source>
        <translation>zawiera %1 bajtów, a plik konfiguracji zawiera %2</translation>
    </message>
    <message>
        <source>its check byte does not match the configuration it holds</source>
        <translation>jego bajt kontrolny nie zgadza się z zawartą konfiguracją</translation>
    </message>
    <message>
        <source>it does not begin as a configuration file does</source>
        <translation>nie zaczyna się jak plik konfiguracji</translation>
    </message>
    <message>
        <source>It is impossible to open a file.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>Unknown format of a file</source>
        <translation>Nieznany format pliku</translation>
    </message>
    <message>
        <source>the configuration</source>
        <extracomment>What a file is named for: &quot;name another file for the configuration&quot;</extracomment>
        <translation>konfiguracji</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What a file is named for: &quot;name another file for the PDF&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the table</source>
        <extracomment>What a file is named for: &quot;name another file for the table&quot;</extracomment>
        <translation>tabeli</translation>
    </message>
    <message>
        <source>a configuration</source>
        <extracomment>What a file holds: &quot;holds a configuration, which ... may not replace&quot;</extracomment>
        <translation>konfigurację</translation>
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
        <translation>tekst</translation>
    </message>
    <message>
        <source>data of another kind</source>
        <extracomment>What a file holds</extracomment>
        <translation>dane innego rodzaju</translation>
    </message>
    <message>
        <source>is also a file the command reads; name another file for %1</source>
        <translation>jest też plikiem, który polecenie czyta; podaj inny plik dla %1</translation>
    </message>
    <message>
        <source>holds %1, which %2 may not replace; name another file for %2</source>
        <extracomment>After the file&apos;s name: &quot;site.pdf: holds a configuration, which the PDF may not replace&quot;</extracomment>
        <translation>zawiera %1, czego nie wolno zastąpić plikiem %2; podaj inny plik dla %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>jest dowiązaniem symbolicznym, przez które nigdy się nie zapisuje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>jest folderem</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>The port bindings could not be saved in %1: %2.</source>
        <translation>Nie udało się zapisać przypisań portów w %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>jest większy niż %1 KiB</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>nie można utworzyć pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>nie można zablokować pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>another program has held %1 for %2 seconds</source>
        <translation>inny program trzyma %1 od %2 sekund</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored: %2.</source>
        <translation>Nie można odczytać %1, plik jest pomijany: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored.</source>
        <translation>Nie można odczytać %1, plik jest pomijany.</translation>
    </message>
    <message>
        <source>%1 is damaged and is ignored: every COM name stands for its standard device.</source>
        <translation>%1 jest uszkodzony i pomijany: każda nazwa COM oznacza swoje standardowe urządzenie.</translation>
    </message>
    <message>
        <source>In %1, these names name no device path and are ignored: %2.</source>
        <translation>W %1 te nazwy nie wskazują ścieżki urządzenia i są pomijane: %2.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the old file cannot be kept as %1: %2</source>
        <translation>nie można zachować starego pliku jako %1: %2</translation>
    </message>
    <message>
        <source>USB device %1:%2</source>
        <translation>Urządzenie USB %1:%2</translation>
    </message>
    <message>
        <source>not present</source>
        <extracomment>A port&apos;s device that the system does not have: &quot;/dev/ttyUSB0 (not present)&quot;</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Who holds a busy port: &quot;held by process 4711&quot;</extracomment>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Who holds a busy port: &quot;held by minicom (process 4711)&quot;</extracomment>
        <translation>%1 (proces %2)</translation>
    </message>
    <message>
        <source>Unable to open com port %1</source>
        <translation>Nie można otworzyć portu COM %1</translation>
    </message>
    <message>
        <source>%1: there is no device %2.</source>
        <translation>%1: nie ma urządzenia %2.</translation>
    </message>
    <message>
        <source>%1: there is no serial port behind %2.</source>
        <translation>%1: za %2 nie ma portu szeregowego.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or correct %1, which names this device.</source>
        <translation>Sprawdź, czy adapter jest podłączony, albo popraw %1, która wskazuje to urządzenie.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to another device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Sprawdź, czy adapter jest podłączony, albo przypisz %1 inne urządzenie (Urządzenie... w oknie portu lub gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to its device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Sprawdź, czy adapter jest podłączony, albo przypisz %1 jego urządzenie (Urządzenie... w oknie portu lub gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in.</source>
        <translation>Sprawdź, czy adapter jest podłączony.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to root. Joining a group does not help here: a udev rule or the administrator must grant you access to it.</source>
        <translation>%1: brak dostępu do %2, które należy do root. Dołączenie do grupy tu nie pomoże: dostęp musi nadać reguła udev lub administrator.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to the group %3. Add yourself to it with &quot;sudo usermod -aG %3 $USER&quot;, then log in again.</source>
        <translation>%1: brak dostępu do %2, które należy do grupy %3. Dołącz do niej poleceniem „sudo usermod -aG %3 $USER”, a potem zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>%1: %2 is busy, held by %3. Close that program and try again.</source>
        <translation>%1: %2 jest zajęty przez %3. Zamknij ten program i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <source>%1: %2 is not a serial port.</source>
        <translation>%1: %2 nie jest portem szeregowym.</translation>
    </message>
    <message>
        <source>Correct %1, which names this device.</source>
        <translation>Popraw %1, która wskazuje to urządzenie.</translation>
    </message>
    <message>
        <source>Bind %1 to the serial adapter&apos;s device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Przypisz %1 urządzenie adaptera szeregowego (Urządzenie... w oknie portu lub gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Name the device of the serial adapter, such as /dev/ttyUSB0.</source>
        <translation>Podaj urządzenie adaptera szeregowego, np. /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <extracomment>%1 is &quot;Unable to open com port COM2&quot;, %2 the system&apos;s reason, %3 the device</extracomment>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>The %1 line of %2 could not be set: %3</source>
        <translation>Nie udało się ustawić linii %1 portu %2: %3</translation>
    </message>
    <message>
        <source>the device has gone</source>
        <translation>urządzenie zniknęło</translation>
    </message>
    <message>
        <source>the line stopped taking data, as when flow control holds it or the adapter is stuck. Check the cable and the adapter, then try again</source>
        <translation>linia przestała przyjmować dane, np. wstrzymana przez sterowanie przepływem lub przez zawieszony adapter. Sprawdź kabel i adapter, potem spróbuj ponownie</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>&quot;writing on COM2: the device has gone&quot;</extracomment>
        <translation>%1 na %2: %3</translation>
    </message>
    <message>
        <source>clearing</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>draining</source>
        <translation>Opróżnianie bufora</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Odczyt</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>GSM controller ZARIN64</source>
        <translation>Sterownik GSM ZARIN64</translation>
    </message>
    <message>
        <source>Main system parameters</source>
        <translation>Główne parametry systemu</translation>
    </message>
    <message>
        <source>General SMS parameters</source>
        <translation>Ogólne parametry SMS</translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Wejście [ARM]</translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>Zdarzenia awarii zasilania</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Wejście 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Wejście 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Wejście 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Wejście 4</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Przekaźniki</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Przekaźnik 1</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Przekaźnik 2</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Configuration of the %1</source>
        <extracomment>%1 is the controller, as the tree&apos;s first node names it.</extracomment>
        <translation>Konfiguracja: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>Configuration sheet</source>
        <translation>Arkusz konfiguracji</translation>
    </message>
    <message>
        <source>Include password</source>
        <translation>Dołącz hasło</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksport do PDF</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Drukuj konfigurację</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>It is impossible to print the configuration.</source>
        <translation>Nie można wydrukować konfiguracji.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Application running</source>
        <translation>Aplikacja jest już uruchomiona</translation>
    </message>
    <message>
        <source>The folder for the program&apos;s files cannot be made: %1.</source>
        <translation>Nie można utworzyć folderu na pliki programu: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>ZARIN64 not found on %1</source>
        <translation>Nie znaleziono ZARIN64 na %1</translation>
    </message>
    <message>
        <source>Version V %1 are not supported</source>
        <translation>Wersja V %1 nie jest obsługiwana</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczyt...</translation>
    </message>
    <message>
        <source>Programming...</source>
        <translation>Programowanie...</translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Odczyt konfiguracji...</translation>
    </message>
    <message>
        <source>Com port not found</source>
        <translation>Nie znaleziono portu COM</translation>
    </message>
    <message>
        <source>Identification...</source>
        <translation>Identyfikacja...</translation>
    </message>
    <message>
        <source>Reading completed successfully</source>
        <translation>Odczyt zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Programming completed successfully</source>
        <translation>Programowanie zakończone pomyślnie</translation>
    </message>
    <message>
        <source>Programming error</source>
        <translation>Błąd programowania</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are conform current configuration</source>
        <translation>Konfiguracja ZARIN64 jest zgodna z bieżącą konfiguracją</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are not conform current configuration</source>
        <translation>Konfiguracja ZARIN64 nie jest zgodna z bieżącą konfiguracją</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>checked</source>
        <translation>zaznaczone</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>niezaznaczone</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziomem</translation>
    </message>
    <message>
        <source>impulse, %1 Sec.</source>
        <translation>impulsem, %1 s</translation>
    </message>
</context>
<context>
    <name>gsm::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Ver %1  for  FW%2</source>
        <extracomment>The program&apos;s version, then the controller&apos;s firmware it is made for.</extracomment>
        <translation>Wer. %1  dla  FW%2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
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
        <translation>Urządzenie dla %1</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>a device the list does not show, such as /dev/pts/3</source>
        <translation>urządzenie spoza listy, np. /dev/pts/3</translation>
    </message>
    <message>
        <source>Or &amp;path:</source>
        <translation>Lub ś&amp;cieżka:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Odś&amp;wież</translation>
    </message>
    <message>
        <source>&amp;Unbind</source>
        <translation>Usuń &amp;powiązanie</translation>
    </message>
    <message>
        <source>%1 stands for its standard device again</source>
        <translation>%1 znów oznacza swoje standardowe urządzenie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Type the path of a serial line, such as /dev/ttyUSB0 or the link that gsmprog-sim prints.</source>
        <translation>Wpisz ścieżkę portu szeregowego, np. /dev/ttyUSB0 lub dowiązanie wypisane przez gsmprog-sim.</translation>
    </message>
    <message>
        <source>%1 is not a whole path. %2</source>
        <translation>%1 nie jest pełną ścieżką. %2</translation>
    </message>
    <message>
        <source>There is no device %1. Check the path; start the simulator or plug the adapter in first, then press OK again.</source>
        <translation>Nie ma urządzenia %1. Sprawdź ścieżkę; najpierw uruchom symulator lub podłącz adapter, potem ponownie naciśnij OK.</translation>
    </message>
    <message>
        <source>%1 is a file, not a device. %2</source>
        <translation>%1 to plik, a nie urządzenie. %2</translation>
    </message>
    <message>
        <source>%1 is a device, but not a serial line. %2</source>
        <translation>%1 to urządzenie, ale nie port szeregowy. %2</translation>
    </message>
    <message>
        <source>Plugged in just now: %1. OK binds it to %2.</source>
        <translation>Właśnie podłączono: %1. OK przypisze je do %2.</translation>
    </message>
    <message>
        <source>No serial device is present. Plug the adapter in: it appears here by itself.</source>
        <translation>Brak urządzenia szeregowego. Podłącz adapter: pojawi się tu sam.</translation>
    </message>
    <message>
        <source>Choose the device for %1. An adapter plugged in now appears here by itself and is selected.</source>
        <translation>Wybierz urządzenie dla %1. Adapter podłączony teraz pojawi się tu sam i zostanie zaznaczony.</translation>
    </message>
</context>
<context>
    <name>gsm::DifferencesDialog</name>
    <message>
        <source>Save differences</source>
        <translation>Zapisz różnice</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Differences: editor and controller</source>
        <translation>Różnice: edytor i sterownik</translation>
    </message>
    <message>
        <source>Differences: editor and file</source>
        <translation>Różnice: edytor i plik</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sekcja</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>In the editor</source>
        <translation>W edytorze</translation>
    </message>
    <message>
        <source>In the controller</source>
        <translation>W sterowniku</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>W pliku</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) differ.</source>
        <translation>
            <numerusform>%n parametr się różni.</numerusform>
            <numerusform>%n parametry się różnią.</numerusform>
            <numerusform>%n parametrów się różni.</numerusform>
        </translation>
    </message>
    <message>
        <source>The controller holds the configuration shown in the editor.</source>
        <translation>Sterownik zawiera konfigurację pokazaną w edytorze.</translation>
    </message>
    <message>
        <source>The file holds the configuration shown in the editor.</source>
        <translation>Plik zawiera konfigurację pokazaną w edytorze.</translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the controller differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Żaden parametr się nie różni, ale sterownik różni się bitami, których edytor nie pokazuje (bajt %1).</numerusform>
            <numerusform>Żaden parametr się nie różni, ale sterownik różni się bitami, których edytor nie pokazuje (bajty %1).</numerusform>
            <numerusform>Żaden parametr się nie różni, ale sterownik różni się bitami, których edytor nie pokazuje (bajty %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the file differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Żaden parametr się nie różni, ale plik różni się bitami, których edytor nie pokazuje (bajt %1).</numerusform>
            <numerusform>Żaden parametr się nie różni, ale plik różni się bitami, których edytor nie pokazuje (bajty %1).</numerusform>
            <numerusform>Żaden parametr się nie różni, ale plik różni się bitami, których edytor nie pokazuje (bajty %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n difference(s)</source>
        <translation>
            <numerusform>Skopiowano %n różnicę</numerusform>
            <numerusform>Skopiowano %n różnice</numerusform>
            <numerusform>Skopiowano %n różnic</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>gsm::MainWindow</name>
    <message>
        <source>Configuration file</source>
        <translation>Plik konfiguracji</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>Controller firmware</source>
        <translation>Oprogramowanie sterownika</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Set S&amp;tandart Configuration</source>
        <translation>Ustaw konfigurację &amp;standardową</translation>
    </message>
    <message>
        <source>Set Standart configuration</source>
        <translation>Ustaw konfigurację standardową</translation>
    </message>
    <message>
        <source>&amp;Open Configuration File...</source>
        <translation>&amp;Otwórz plik konfiguracji...</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Otwórz plik konfiguracji</translation>
    </message>
    <message>
        <source>&amp;Save Current Configuration To File...</source>
        <translation>&amp;Zapisz bieżącą konfigurację do pliku...</translation>
    </message>
    <message>
        <source>Save current configuration to file</source>
        <translation>Zapisz bieżącą konfigurację do pliku</translation>
    </message>
    <message>
        <source>Co&amp;mpare with file...</source>
        <translation>Porów&amp;naj z plikiem...</translation>
    </message>
    <message>
        <source>Compare current configuration with a file</source>
        <translation>Porównaj bieżącą konfigurację z plikiem</translation>
    </message>
    <message>
        <source>&amp;Print configuration...</source>
        <translation>&amp;Drukuj konfigurację...</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Drukuj konfigurację</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Eksportuj PDF...</translation>
    </message>
    <message>
        <source>Save the configuration sheet as PDF</source>
        <translation>Zapisz arkusz konfiguracji jako PDF</translation>
    </message>
    <message>
        <source>&amp;Program configuration</source>
        <translation>&amp;Programuj konfigurację</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>The toolbar&apos;s button: send the configuration to the controller.</extracomment>
        <translation>Programuj</translation>
    </message>
    <message>
        <source>Send configuration to controller</source>
        <translation>Wyślij konfigurację do sterownika</translation>
    </message>
    <message>
        <source>&amp;Read configuration</source>
        <translation>&amp;Odczytaj konfigurację</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>The toolbar&apos;s button: read the configuration from the controller.</extracomment>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Read configuration from controller</source>
        <translation>Odczytaj konfigurację ze sterownika</translation>
    </message>
    <message>
        <source>&amp;Compare configuration</source>
        <translation>Po&amp;równaj konfigurację</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The toolbar&apos;s button: compare the controller&apos;s configuration with the one edited.</extracomment>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Compare current configuration with configuration of controller</source>
        <translation>Porównaj bieżącą konfigurację z konfiguracją sterownika</translation>
    </message>
    <message>
        <source>&amp;Differences...</source>
        <translation>Róż&amp;nice...</translation>
    </message>
    <message>
        <source>Show the parameters in which the controller differs</source>
        <translation>Pokaż parametry, którymi sterownik się różni</translation>
    </message>
    <message>
        <source>&amp;Communication Port Setup...</source>
        <translation>&amp;Konfiguracja portu komunikacyjnego...</translation>
    </message>
    <message>
        <source>Communication Port Setup</source>
        <translation>Konfiguracja portu komunikacyjnego</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <extracomment>The text after the tab is the key shown beside the item: keep it.</extracomment>
        <translation>Za&amp;kończ	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Se&amp;tup</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sekcje</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>The controller on %1, read at %2.</source>
        <extracomment>%1 is the port (COM2), %2 the time.</extracomment>
        <translation>Sterownik na %1, odczytany o %2.</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Ostatnia transmisja</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <translation>Plik %1.</translation>
    </message>
    <message>
        <source>The user&apos;s guide could not be shown in a web browser: %1</source>
        <translation>Nie udało się wyświetlić podręcznika użytkownika w przeglądarce: %1</translation>
    </message>
    <message>
        <source>&amp;User&apos;s guide</source>
        <translation>&amp;Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Zapisz plik konfiguracji</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Pliki konfiguracji (*.cnt)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Zapisz konfigurację</translation>
    </message>
    <message>
        <source>Compare with configuration file</source>
        <translation>Porównaj z plikiem konfiguracji</translation>
    </message>
    <message>
        <source>The configuration cannot be kept in %1: %2.
Save it in another file, or it is lost when the program closes.</source>
        <translation>Nie można zachować konfiguracji w %1: %2.
Zapisz ją w innym pliku, inaczej przepadnie po zamknięciu programu.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Close &amp;without saving</source>
        <translation>Zamknij &amp;bez zapisywania</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File already exist.
Do You want to replace it.</source>
        <translation>Plik już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>The user&apos;s guide is not installed. It was looked for in:
%1</source>
        <translation>Podręcznik użytkownika nie jest zainstalowany. Szukano w:
%1</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Otwórz pasek menu</translation>
    </message>
    <message>
        <source>Productio&amp;n...</source>
        <translation>Pro&amp;dukcja...</translation>
    </message>
    <message>
        <source>Program every unit connected to the chosen ports</source>
        <translation>Programuj każde urządzenie podłączone do wybranych portów</translation>
    </message>
    <message>
        <source>The Production window holds the port %1.</source>
        <translation>Okno „Produkcja” zajmuje port %1.</translation>
    </message>
    <message>
        <source>Stop the station there to use the port here.</source>
        <translation>Zatrzymaj tam stanowisko, aby użyć portu tutaj.</translation>
    </message>
</context>
<context>
    <name>gsm::PortDialog</name>
    <message>
        <source>, set by %1</source>
        <extracomment>After the device a port name stands for, when an environment variable (%1) put it there.</extracomment>
        <translation>, ustawione przez %1</translation>
    </message>
    <message>
        <source>NC</source>
        <extracomment>Status bar, in place of the port&apos;s name (COM2): no port is open. Two or three letters.</extracomment>
        <translation>BP</translation>
    </message>
    <message>
        <source>Communication Port Setup...</source>
        <translation>Konfiguracja portu komunikacyjnego...</translation>
    </message>
    <message>
        <source>&amp;Device...</source>
        <translation>&amp;Urządzenie...</translation>
    </message>
    <message>
        <source>Binds the chosen name to a serial device</source>
        <translation>Przypisuje wybraną nazwę do urządzenia szeregowego</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>gsm::ProductionWindow</name>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>%1 at identification</source>
        <translation>%1 podczas identyfikacji</translation>
    </message>
    <message>
        <source>%1 after block %2</source>
        <translation>%1 po bloku %2</translation>
    </message>
    <message>
        <source>%1 at the first block</source>
        <translation>%1 przy pierwszym bloku</translation>
    </message>
    <message>
        <source>%1 while reading back</source>
        <translation>%1 podczas odczytu kontrolnego</translation>
    </message>
    <message>
        <source>Waiting for a unit</source>
        <translation>Oczekiwanie na urządzenie</translation>
    </message>
    <message>
        <source>Programming %1 %</source>
        <translation>Programowanie %1 %</translation>
    </message>
    <message>
        <source>Done: remove the unit</source>
        <translation>Gotowe: odłącz urządzenie</translation>
    </message>
    <message>
        <source>Failed: %1: remove the unit</source>
        <translation>Błąd: %1: odłącz urządzenie</translation>
    </message>
    <message>
        <source>Device missing: plug the adapter in</source>
        <translation>Brak urządzenia: podłącz adapter</translation>
    </message>
    <message>
        <source>No rows left in the units table</source>
        <translation>Brak wolnych wierszy w tabeli urządzeń</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Programmed: %1   Failed: %2</source>
        <translation>Zaprogramowano: %1   Błędy: %2</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porty</translation>
    </message>
    <message>
        <source>The editor&apos;s configuration</source>
        <translation>Konfiguracja z edytora</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Plik konfiguracji</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Pliki konfiguracji (*.cnt)</translation>
    </message>
    <message>
        <source>none: every unit gets the configuration</source>
        <translation>brak: każde urządzenie otrzymuje konfigurację</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tabele (*.csv)</translation>
    </message>
    <message>
        <source>a CSV file, or postgresql://USER@HOST/DB</source>
        <translation>plik CSV lub postgresql://USER@HOST/DB</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Konfiguracja:</translation>
    </message>
    <message>
        <source>Units table:</source>
        <translation>Tabela urządzeń:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Rejestr:</translation>
    </message>
    <message>
        <source>Units table</source>
        <translation>Tabela urządzeń</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rejestr</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (brak)</translation>
    </message>
    <message>
        <source>Choose at least one port.</source>
        <translation>Wybierz co najmniej jeden port.</translation>
    </message>
    <message>
        <source>%1 is the same device as another port chosen.</source>
        <translation>%1 to to samo urządzenie co inny wybrany port.</translation>
    </message>
    <message>
        <source>Choose the configuration file.</source>
        <translation>Wybierz plik konfiguracji.</translation>
    </message>
    <message>
        <source>The configuration cannot be read: %1: %2</source>
        <translation>Nie można odczytać konfiguracji: %1: %2</translation>
    </message>
    <message>
        <source>The units table cannot be read:
%1</source>
        <translation>Nie można odczytać tabeli urządzeń:
%1</translation>
    </message>
    <message>
        <source>The record cannot be opened: %1</source>
        <translation>Nie można otworzyć rejestru: %1</translation>
    </message>
    <message>
        <source>A thread for every port cannot be started.</source>
        <translation>Nie można uruchomić wątku dla każdego portu.</translation>
    </message>
    <message>
        <source>The record cannot be written: %1. The station stops.</source>
        <translation>Nie można zapisać rejestru: %1. Stanowisko zatrzymuje się.</translation>
    </message>
    <message>
        <source>The station is running. Stop it and close the window?</source>
        <translation>Stanowisko pracuje. Zatrzymać je i zamknąć okno?</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Zatrzymaj i zamknij</translation>
    </message>
    <message>
        <source>choose a new record file under Record</source>
        <translation>wybierz nowy plik rejestru w polu „Rejestr”</translation>
    </message>
</context>
<context>
    <name>gsm::ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
</context>
<context>
    <name>gsm::TransferDialog</name>
    <message>
        <source>Transmit operation</source>
        <translation>Transmisja</translation>
    </message>
</context>
<context>
    <name>gsm::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
