<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>nazwa[:opcje]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Używa wtyczki platformy o podanej nazwie: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ścieżka</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Szuka wtyczek platformy w podanej ścieżce.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Używa motywu platformy o podanej nazwie.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Wczytuje też wtyczkę wprowadzania o podanej nazwie.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Nadaje pierwszemu oknu tę geometrię: SZEROKOŚĆxWYSOKOŚĆ+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikona</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Ustawia domyślną ikonę okien.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Ustawia tytuł pierwszego okna.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Układa okna od prawej do lewej.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesja</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Przywraca program z wcześniejszej sesji.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ekran</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Używa tego ekranu X zamiast $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Ustawia nazwę zasobu okien w X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Używa podanego visuala X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Nigdy nie przechwytuje myszy ani klawiatury w X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Przechwytuje mysz i klawiaturę w X nawet pod debugerem.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>styl</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Rysuje elementy interfejsu w tym stylu: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Stosuje arkusz stylów z podanego pliku.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Wypisuje na końcu, ile widżetów zostało i ile było ich najwięcej.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Wczytuje bibliotekę testowalności Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opcje</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, ćwiczenia z liczenia: rozwiąż do 100 działań na czas.
Standardowe opcje Qt, takie jak -platform i -style, też są przyjmowane; --help-all je wypisuje.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Nieoczekiwany argument „%1”: program nie otwiera plików.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Wpisz „%1 --help”, aby dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Już!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Skuteczność:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Do końca:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Źle:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Dobrze:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Zostało</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Czas </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Dwie minuty</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Trzy minuty</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Cztery minuty</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Pięć minut</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Sześć minut</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Siedem minut</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Osiem minut</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>dodać</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>odjąć</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>razy</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>The time left as a screen reader says it: minutes and seconds (&quot;1:05&quot;).</extracomment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Dobrze. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Źle. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Ile czasu chcesz mieć na 100 działań?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Proszę, wybierz, jakie działania chcesz ćwiczyć!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Brawo! Wszystkie 100 działań rozwiązane</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Koniec czasu!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Powrót</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Jest błąd? Napisz: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Dziękuję za pobranie programu</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Autor: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Wersja %1</translation>
    </message>
</context>
</TS>
