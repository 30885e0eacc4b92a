<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>Name[:Optionen]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Verwendet das Plattform-Plugin Name: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Sucht Plattform-Plugins in Pfad.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Verwendet das Plattform-Thema Name.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Lädt zusätzlich das Eingabe-Plugin Name.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Gibt dem ersten Fenster diese Geometrie: BREITExHÖHE+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Setzt das Standardsymbol der Fenster.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Setzt den Titel des ersten Fensters.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Stellt das Programm aus einer früheren Sitzung wieder her.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Verwendet diese X-Anzeige statt $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Setzt den Ressourcennamen der Fenster unter X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Verwendet dieses X-Visual.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Greift unter X nie Maus oder Tastatur ab.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Greift unter X Maus und Tastatur ab, auch in einem Debugger.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Zeichnet die Bedienelemente in diesem Stil: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Wendet das Stylesheet in Datei an.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Gibt am Ende aus, wie viele Widgets übrig blieben und wie viele es höchstens gab.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Lädt die Testbarkeitsbibliothek von Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, ein Rechentrainer: Löse bis zu 100 Aufgaben gegen die Uhr.
Die Standardoptionen von Qt wie -platform und -style werden ebenfalls akzeptiert; --help-all listet sie auf.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Unerwartetes Argument „%1“: Das Programm öffnet keine Dateien.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>In words: eSpeak NG reads “1 Minute” as “eins Minute”.</translatorcomment>
        <translation>eine Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translatorcomment>In words: eSpeak NG reads “1 Sekunde” as “eins Sekunde”.</translatorcomment>
        <translation>eine Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time in words: the minutes, then the seconds (&quot;1 minute 54 seconds&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left in the run, as a screen reader says it (&quot;1 minute 54 seconds left&quot;).</extracomment>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translation>Richtig: %1. Falsch: %2. Prozent richtig: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>Schreib zuerst eine Antwort. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Falsch. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translation>Alle 100 Aufgaben geschafft.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Prozent richtig:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Noch übrig:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Zeit </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minusaufgaben</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Zwei Minuten</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Drei Minuten</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Vier Minuten</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Fünf Minuten</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Sechs Minuten</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Sieben Minuten</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Acht Minuten</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Wie viel Zeit möchtest du für 100 Aufgaben haben?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Bitte wähle aus, welche Aufgaben du rechnen möchtest!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Gut gemacht! Du hast alle 100 Aufgaben gerechnet</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Die Zeit ist um!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Fehler gefunden? Schreib mir an derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Danke fürs Herunterladen!</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name as a screen reader says it (its title bar shows &quot;Form2&quot;).</extracomment>
        <translation>Über Vivaruv</translation>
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
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programmiert von: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
