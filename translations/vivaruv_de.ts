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
        <extracomment>The value of the option --export: the file to write.</extracomment>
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
    <message>
        <source>Opens the settings for teachers and parents.</source>
        <extracomment>The help of the command line&apos;s option that opens the settings window.</extracomment>
        <translation>Öffnet die Einstellungen für Lehrkräfte und Eltern.</translation>
    </message>
    <message>
        <source>vivaruv: %1: %2; it is left out.</source>
        <extracomment>A refused value of the settings file, on standard error: the file with the key and value, and why. The program goes on as if the line were not there.</extracomment>
        <translation>vivaruv: %1: %2; die Zeile wird ignoriert.</translation>
    </message>
    <message>
        <source>Writes every learner&apos;s kept answers into the CSV file.</source>
        <extracomment>The help of the command line&apos;s option that writes every kept answer into a CSV file.</extracomment>
        <translation>Schreibt die gespeicherten Antworten aller Kinder in die CSV-Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to %1 from %2.</source>
        <extracomment>After --export: how many answers went into the file (%1), from the folder (%2).</extracomment>
        <translation>
            <numerusform>%n Antwort aus %2 in %1 geschrieben.</numerusform>
            <numerusform>%n Antworten aus %2 in %1 geschrieben.</numerusform>
        </translation>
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
        <translation>%1 und %2</translation>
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
    <message>
        <source>%1.</source>
        <extracomment>Ends a sentence that a screen reader says, with the language&apos;s full stop: &quot;%1.&quot; in most languages, &quot;%1。&quot; in Chinese and Japanese, &quot;%1।&quot; in Hindi.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A problem with its right answer, as a screen reader says it after a wrong answer: &quot;7 times 8 is 56&quot;. %1 is the problem, %2 its answer.</extracomment>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>Wrong. %1. %2</source>
        <extracomment>What a screen reader says after a wrong answer where the right one is shown: the result, the problem answered with its right answer (&quot;7 times 8 is 56&quot;), then the next problem.</extracomment>
        <translation>Falsch. %1. %2</translation>
    </message>
    <message>
        <source>The problem is done.</source>
        <extracomment>What a screen reader says after the answer of a run of one problem without a clock, before the score.</extracomment>
        <translation>Die Aufgabe ist geschafft.</translation>
    </message>
    <message numerus="yes">
        <source>All %n problems done.</source>
        <extracomment>What a screen reader says after the last answer of a run of a number of problems without a clock, before the score.</extracomment>
        <translation>
            <numerusform>%n Aufgabe geschafft.</numerusform>
            <numerusform>Alle %n Aufgaben geschafft.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong. %1.</source>
        <extracomment>The result of the last answer of a run where the right answer is shown: &quot;Wrong. 7 times 8 is 56.&quot;, before the end of the run.</extracomment>
        <translation>Falsch. %1.</translation>
    </message>
    <message>
        <source>SPOKEN_MINUTES</source>
        <extracomment>Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;3=ثلاث دقائق|4=أربع دقائق&quot; where the engine gives the number the wrong gender. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SPOKEN_SECONDS</source>
        <extracomment>Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;2=两秒&quot; where the engine says 二秒. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SPOKEN_NAMES</source>
        <extracomment>Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the word a screen reader is to say instead: &quot;shown=said&quot; pairs separated by &quot;|&quot;, such as &quot;開始=かいし|停止=ちゅうし&quot; in Japanese, whose kanji eSpeak NG does not read. Write &quot;-&quot; where the engine reads every word of the windows.</extracomment>
        <translation>Plusaufgaben=Plus-Aufgaben|Minusaufgaben=Minus-Aufgaben|Malaufgaben=Mal-Aufgaben</translation>
    </message>
    <message>
        <source>SPOKEN_NUMBERS</source>
        <extracomment>Where eSpeak NG, the speech engine, says no digits or says numbers wrongly in your language: the whole numbers from 0 to 144 in words, as a child hears them in arithmetic, in &quot;number=words&quot; pairs separated by &quot;|&quot; (&quot;0=zero|1=one|2=two|...&quot;). Write &quot;-&quot; where the engine says numbers right.</extracomment>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>known by heart</source>
        <extracomment>A fact whose last answers were right and quick.</extracomment>
        <translation>auswendig</translation>
    </message>
    <message>
        <source>right, not yet quick</source>
        <extracomment>A fact whose last answer was right, but not yet quick every time.</extracomment>
        <translation>richtig, noch nicht schnell</translation>
    </message>
    <message>
        <source>missed last time</source>
        <extracomment>A fact whose last answer was wrong.</extracomment>
        <translation>zuletzt falsch</translation>
    </message>
    <message>
        <source>not practised yet</source>
        <extracomment>A fact never answered yet.</extracomment>
        <translation>noch nicht geübt</translation>
    </message>
    <message>
        <source>%1: known by heart by %2, missed last time by %3, of %4 who practised it</source>
        <extracomment>A fact of the class&apos;s grid, as a tool tip and a screen reader say it: &quot;7 × 8: known by heart by 5, missed last time by 2, of 8 learners who practised it&quot;.</extracomment>
        <translation>%1: auswendig bei %2, letztes Mal falsch bei %3, geübt von %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no mark: %1</source>
        <extracomment>The last part of the grid&apos;s legend: a fact with no mark.</extracomment>
        <translation>leer: %1</translation>
    </message>
    <message>
        <source>right once</source>
        <extracomment>How many times a learner answered a fact right, in its tool tip: &quot;right 5 times&quot;.</extracomment>
        <translation>einmal richtig</translation>
    </message>
    <message numerus="yes">
        <source>right %n times</source>
        <translation>
            <numerusform>%n-mal richtig</numerusform>
            <numerusform>%n-mal richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>wrong once</source>
        <extracomment>How many times a learner answered a fact wrong, in its tool tip: &quot;wrong twice&quot;.</extracomment>
        <translation>einmal falsch</translation>
    </message>
    <message numerus="yes">
        <source>wrong %n times</source>
        <translation>
            <numerusform>%n-mal falsch</numerusform>
            <numerusform>%n-mal falsch</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3, %4; last answer in %5 seconds</source>
        <extracomment>A fact of a learner&apos;s grid, as a tool tip and a screen reader say it: the fact and how well it is known, how often right and wrong, and the time of the last answer: &quot;7 × 8: known by heart; right 5 times, wrong once; last answer in 2.1 seconds&quot;.</extracomment>
        <translation>%1: %2; %3, %4; letzte Antwort in %5 Sekunden</translation>
    </message>
    <message>
        <source>the number: learners who know it by heart</source>
        <extracomment>The last part of the class&apos;s grid&apos;s legend: what the number after each mark counts.</extracomment>
        <translation>Zahl: Kinder, die sie auswendig können</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Facts</source>
        <extracomment>What a screen reader says of the grid of facts: how its cells are marked.</extracomment>
        <translation>Aufgaben</translation>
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
        <translation>Bitte wähle aus, welche Aufgaben du rechnen möchtest.</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Gut gemacht! Du hast alle 100 Aufgaben gerechnet.</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>No time limit</source>
        <extracomment>Where the clock shows in runs against it: a run of a number of problems has none.</extracomment>
        <translation>Ohne Uhr</translation>
    </message>
    <message>
        <source>Good Job! You finished the problem</source>
        <extracomment>The message after the answer of a run of one problem, without a clock.</extracomment>
        <translation>Gut gemacht! Du hast die Aufgabe gerechnet.</translation>
    </message>
    <message numerus="yes">
        <source>Good Job! You finished all %n Problems</source>
        <extracomment>The message after the last answer of a run of a number of problems without a clock.</extracomment>
        <translation>
            <numerusform>Gut gemacht! Du hast %n Aufgabe gerechnet.</numerusform>
            <numerusform>Gut gemacht! Du hast alle %n Aufgaben gerechnet.</numerusform>
        </translation>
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
        <translation>Fehler gefunden? Schreib mir an derazara@example.org.</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Danke fürs Herunterladen!</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name: its title bar in every language but English, which shows &quot;Form2&quot;, and what a screen reader says of it.</extracomment>
        <translation>Über Vivaruv</translation>
    </message>
</context>
<context>
    <name>LearnerProgress</name>
    <message>
        <source>Your addition facts:</source>
        <translation>Deine Plusaufgaben:</translation>
    </message>
    <message>
        <source>Your subtraction facts:</source>
        <translation>Deine Minusaufgaben:</translation>
    </message>
    <message>
        <source>Your multiplication facts:</source>
        <translation>Deine Malaufgaben:</translation>
    </message>
    <message>
        <source>Your division facts:</source>
        <translation>Deine Geteiltaufgaben:</translation>
    </message>
</context>
<context>
    <name>LearnersWindow</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The question over the list of the class&apos;s names, before the title window.</extracomment>
        <translation>Wer übt?</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that goes on with the name picked.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Learner:</source>
        <extracomment>The caption of the list of learners in the settings window&apos;s view of the kept answers.</extracomment>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <extracomment>The caption of the list of problem types in the view of the kept answers.</extracomment>
        <translation>Aufgabenart:</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>What a screen reader says of the table of runs.
----------
A column of the class&apos;s table: how many runs of the problem type.</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader says of the table of the class&apos;s learners.</extracomment>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>The button that writes the answers shown (one learner&apos;s or all) into a CSV file.</extracomment>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Delete this learner&apos;s answers…</source>
        <extracomment>The button that deletes every kept answer of the learner chosen.</extracomment>
        <translation>Antworten dieses Kindes löschen…</translation>
    </message>
    <message>
        <source>Some answers could not be read:</source>
        <extracomment>Over the lines and files of kept answers that could not be read, each said below.</extracomment>
        <translation>Einige Antworten konnten nicht gelesen werden:</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more.</source>
        <translation>
            <numerusform>
… sowie %n weitere Meldung.</numerusform>
            <numerusform>
… sowie %n weitere Meldungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first item of the list of learners: everyone&apos;s answers together.</extracomment>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class&apos;s table: the learner.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class&apos;s table: how many answers of the problem type.</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>A column of the class&apos;s table: percent right of all those answers.</extracomment>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Right a minute, last run</source>
        <extracomment>A column of the class&apos;s table: right answers a minute in the learner&apos;s last run of the type.</extracomment>
        <translation>Richtige/Min. zuletzt</translation>
    </message>
    <message>
        <source>Known by heart</source>
        <extracomment>A column of the class&apos;s table: how many facts of the type the learner knows by heart.</extracomment>
        <translation>Auswendig</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>A column of the class&apos;s table: when the learner last practised the type.</extracomment>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <extracomment>The export&apos;s file name offered: everyone&apos;s answers, or one learner&apos;s.</extracomment>
        <translation>antworten.csv</translation>
    </message>
    <message>
        <source>answers of %1.csv</source>
        <translation>antworten von %1.csv</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <extracomment>The title of the window that asks where to write the CSV file.</extracomment>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file the export writes, in the file window&apos;s list of kinds.</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The answers could not be written to %1: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>Die Antworten konnten nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Delete every kept answer of %1? This cannot be undone.</source>
        <extracomment>Asked before a learner&apos;s answers are deleted for good.</extracomment>
        <translation>Alle gespeicherten Antworten von %1 löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Not all the answers of %1 could be deleted from %2.</source>
        <extracomment>Some of a learner&apos;s files of answers could not be deleted: the learner, and the folder.</extracomment>
        <translation>Nicht alle Antworten von %1 konnten aus %2 gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The button that deletes a learner&apos;s answers, in the question before it.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep them</source>
        <extracomment>The button that keeps a learner&apos;s answers, in the question before deleting them.</extracomment>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line, before the program&apos;s name and options (&quot;Usage: vivaruv [options]&quot;).</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands for the options in &quot;Usage: vivaruv [options]&quot;.</extracomment>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading over the list of options.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading over the list of arguments.</extracomment>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>--help: what --help-all does.</extracomment>
        <translation>Zeigt die Hilfe einschließlich der Qt-spezifischen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option the program does not know.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>A mistake on the command line: options the program does not know, listed.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option whose value is missing.</extracomment>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: a value given to an option that takes none.</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; for one written from left to right.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The answer box&apos;s menu (right click). &quot;&amp;&quot; marks each item&apos;s access key.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Your answers cannot be kept in %1: %2. Please tell your teacher. You can go on practising.</source>
        <extracomment>Shown once, in the drill window, when the answers cannot be written: the folder, and why. The learner goes on practising.</extracomment>
        <translation>Deine Antworten können nicht in %1 gespeichert werden: %2. Bitte sag es deiner Lehrerin oder deinem Lehrer. Du kannst weiterüben.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>A file of answers that cannot be read: its name, and why.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is from a newer version of Vivaruv and is left out.</source>
        <extracomment>A file of answers written by a later version of the program, which this one cannot read.</extracomment>
        <translation>%1 stammt aus einer neueren Version von Vivaruv und wird ignoriert.</translation>
    </message>
    <message>
        <source>%1 is not a file of answers and is left out.</source>
        <extracomment>A file among the answers that is not one of the program&apos;s.</extracomment>
        <translation>%1 ist keine Datei mit Antworten und wird ignoriert.</translation>
    </message>
    <message>
        <source>%1, line %2, is damaged and is left out.</source>
        <extracomment>A line of a file of answers that is damaged or cut short: the file and the line&apos;s number.</extracomment>
        <translation>%1, Zeile %2, ist beschädigt und wird ignoriert.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why answers cannot be kept: the folder for them cannot be made.</extracomment>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <extracomment>Why answers cannot be kept: the folder for them is not there.</extracomment>
        <translation>der Ordner ist nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Practise these again:</source>
        <extracomment>The review window&apos;s caption over the list of the problems answered wrong in the run, each with its right answer.</extracomment>
        <translation>Übe diese Aufgaben noch einmal:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The review window&apos;s button that checks an answer of the practice.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Practise them</source>
        <extracomment>The review window&apos;s button that starts a practice of the missed problems, without a clock.</extracomment>
        <translation>Jetzt üben</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The review window&apos;s button that closes it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>The review&apos;s practice after a right answer.</extracomment>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <extracomment>The review&apos;s practice after a wrong answer: the problem with its right answer, &quot;7 × 8 = 56&quot;.</extracomment>
        <translation>Nicht ganz: %1</translation>
    </message>
    <message>
        <source>Not quite: %1.</source>
        <comment>spoken</comment>
        <extracomment>What a screen reader says after a wrong answer in the review&apos;s practice: &quot;Not quite: 7 times 8 is 56.&quot;</extracomment>
        <translation>Nicht ganz: %1.</translation>
    </message>
    <message>
        <source>Still to get right: %1</source>
        <extracomment>How many problems of the practice are still to be answered right.</extracomment>
        <translation>Noch übrig: %1</translation>
    </message>
    <message>
        <source>Well done! You got every one right.</source>
        <extracomment>The end of the review&apos;s practice: every missed problem has been answered right.</extracomment>
        <translation>Gut gemacht! Jetzt hast du alle richtig.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>One missed problem with its right answer, as a screen reader says it in the list of misses that it reads when the review window opens: &quot;7 times 8 is 56.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Runs over time</source>
        <extracomment>What a screen reader says of the chart of runs; its description then sums it up.</extracomment>
        <translation>Runden im Zeitverlauf</translation>
    </message>
    <message>
        <source>No runs yet.</source>
        <extracomment>The chart&apos;s description when there is nothing to show.</extracomment>
        <translation>Noch keine Runden.</translation>
    </message>
    <message>
        <source>Right answers a minute</source>
        <extracomment>The upper band of the chart of runs.</extracomment>
        <translation>Richtige Antworten pro Minute</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>The lower band of the chart of runs.</extracomment>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>One run, on %1.</source>
        <extracomment>The chart&apos;s description for a screen reader, its first sentence: how many runs, from when to when (the dates, %1 and %2).</extracomment>
        <translation>Eine Runde, am %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs from %1 to %2.</source>
        <translation>
            <numerusform>%n Runde vom %1 bis zum %2.</numerusform>
            <numerusform>%n Runden vom %1 bis zum %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.</source>
        <extracomment>The chart&apos;s description, its second sentence: the fewest and most right answers a minute of the runs, and the last run&apos;s right answers a minute and percent right.</extracomment>
        <translation>Richtige Antworten pro Minute von %1 bis %2; in der letzten Runde %3, bei %4 Prozent richtig.</translation>
    </message>
</context>
<context>
    <name>RunsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>A run&apos;s time limit in the table of runs: minutes against the clock (&quot;2 min&quot;), or a number of problems without one (&quot;20 problems&quot;).</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the table of runs: whose run it was.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the table of runs: when it started.</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>A column of the table of runs: its problem type.</extracomment>
        <translation>Aufgabenart</translation>
    </message>
    <message>
        <source>Time or problems</source>
        <extracomment>A column of the table of runs: its time limit or number of problems.</extracomment>
        <translation>Zeit oder Aufgaben</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>A column of the table of runs: how many answers were given.</extracomment>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column of the table of runs: how many were right.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Right a minute</source>
        <extracomment>A column of the table of runs: right answers a minute.</extracomment>
        <translation>Richtige pro Minute</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>A column of the table of runs: percent right.</extracomment>
        <translation>Prozent</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Addition</source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>The first of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>Erste Zahlen</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>The second of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>Zweite Zahlen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minusaufgaben</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The answers of the subtraction facts: 1-10 and &quot;3&quot; taken away give 4 − 3 … 13 − 3.
----------
The answers of the division facts: 1-10 divided by &quot;7&quot; give 7 ÷ 7 … 70 ÷ 7.</extracomment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Numbers taken away</source>
        <extracomment>The number taken away in each subtraction fact.</extracomment>
        <translation>Abzuziehende Zahlen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>The number divided by in each division fact.</extracomment>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>Vivaruv: settings for teachers and parents</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Vivaruv: Einstellungen für Lehrkräfte und Eltern</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The tab of the settings for practice: the facts and the runs.</extracomment>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The group of the settings that choose the facts a learner practises.</extracomment>
        <translation>Aufgaben zum Üben</translation>
    </message>
    <message>
        <source>Choose the numbers of the facts for a problem type. A type not chosen keeps its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, such as 7, or 2,5,10, or 1-10.</source>
        <extracomment>How the facts are chosen, above the four problem types.</extracomment>
        <translation>Wählen Sie für eine Aufgabenart die Zahlen, aus denen ihre Aufgaben gebildet werden. Eine Aufgabenart ohne eigene Auswahl behält ihre Aufgaben mit den Zahlen 1 bis 10. Schreiben Sie Zahlen von 0 bis 12 und Bereiche, durch Kommas getrennt, etwa 7 oder 2,5,10 oder 1-10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a field of the facts: the problem type and the field&apos;s caption, &quot;Multiplication: First numbers&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)</source>
        <extracomment>Whether addition and multiplication facts come either way round.</extracomment>
        <translation>Plus- und Malaufgaben in beiden Reihenfolgen zeigen (3 · 7 und 7 · 3)</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>The group of the settings for a run of problems.</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Up to 100 problems against the clock, in the time the learner chooses</source>
        <extracomment>A run against the clock: the learner chooses two to eight minutes for up to 100 problems.</extracomment>
        <translation>Bis zu 100 Aufgaben gegen die Uhr, in der Zeit, die das Kind wählt</translation>
    </message>
    <message>
        <source>A number of problems without a clock:</source>
        <extracomment>A run of a number of problems without a clock; the number follows.</extracomment>
        <translation>Eine feste Anzahl Aufgaben ohne Uhr:</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>Show the right answer after a wrong one</source>
        <extracomment>Whether a wrong answer is followed by the whole fact with its right answer.</extracomment>
        <translation>Nach einer falschen Antwort die richtige zeigen</translation>
    </message>
    <message>
        <source>Offer the missed problems for practice when a run ends</source>
        <extracomment>Whether the end of a run with wrong answers offers to practise those problems again.</extracomment>
        <translation>Am Ende einer Runde die falsch gelösten Aufgaben zum Üben anbieten</translation>
    </message>
    <message>
        <source>no numbers are written</source>
        <extracomment>A refused value in the settings window: a field of the facts is empty.</extracomment>
        <translation>es sind keine Zahlen eingetragen</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>What is wrong in the settings window: the problem type, the field&apos;s caption and why, &quot;Multiplication, Second numbers: 13 is not a number from 0 to 12.&quot;</extracomment>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <extracomment>The settings file could not be written; %1 is its name.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The settings window&apos;s button that writes the settings and closes the window.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The settings window&apos;s button that closes it without writing anything.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The tab of the settings for keeping each learner&apos;s answers.</extracomment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The tab that shows the kept answers: the grid of facts, the chart of runs, the class.</extracomment>
        <translation>Lernstand</translation>
    </message>
    <message>
        <source>Keep each learner&apos;s answers, to see their progress</source>
        <extracomment>Whether each learner&apos;s answers are kept, to show their progress.</extracomment>
        <translation>Die Antworten jedes Kindes speichern, um den Lernstand zu sehen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>The caption of the folder the answers are kept in.</extracomment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>the user&apos;s own data folder</source>
        <extracomment>What an empty folder means.</extracomment>
        <translation>eigener Datenordner des Benutzers</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button that opens a window to choose the folder.</extracomment>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Empty: each user&apos;s own data folder, private to the user. A class&apos;s folder on a file server keeps every pupil&apos;s answers together; the README tells how to set it up so that pupils cannot read each other&apos;s.</source>
        <extracomment>How a class&apos;s folder works, under the folder.</extracomment>
        <translation>Leer: der eigene Datenordner jedes Benutzers, den nur er selbst lesen kann. Ein Klassenordner auf einem Dateiserver hält die Antworten aller Kinder zusammen; in der README steht, wie man ihn so einrichtet, dass die Kinder die Antworten der anderen nicht lesen können.</translation>
    </message>
    <message>
        <source>Learners, one name a line (empty: the user logged in):</source>
        <extracomment>The caption of the names of a class&apos;s learners, one a line.</extracomment>
        <translation>Kinder, ein Name pro Zeile (leer: der angemeldete Benutzer):</translation>
    </message>
    <message>
        <source>An answer this quick counts as known by heart:</source>
        <extracomment>The caption of the seconds within which a right answer counts as known by heart; the number follows.</extracomment>
        <translation>Als auswendig zählt eine richtige Antwort innerhalb von:</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> Sekunde</numerusform>
            <numerusform> Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet known come more often, and a missed fact soon again</source>
        <extracomment>Whether facts not yet known by heart come more often in a run, and a missed fact soon again.</extracomment>
        <translation>Unsichere Aufgaben öfter stellen und falsch gelöste bald wiederholen</translation>
    </message>
    <message>
        <source>The folder for the answers</source>
        <extracomment>The title of the window that chooses the folder for the answers.</extracomment>
        <translation>Ordner für die Antworten</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A refused folder for the answers: it must be given whole, from the root or a drive.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source> second</source>
        <extracomment>The unit after the number of seconds, with the blank before it: &quot; second&quot; after 1. Translate the plural forms by the number.</extracomment>
        <translation> Sekunde</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>&quot;%1&quot; is not a list of numbers and ranges such as &quot;2,5,10&quot; or &quot;1-10&quot;</source>
        <extracomment>A refused value of the settings. %1 is what was written, such as &quot;1..10&quot;.</extracomment>
        <translation>„%1“ ist keine Liste von Zahlen und Bereichen wie „2,5,10“ oder „1-10“</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <extracomment>A refused value of the settings: a number beyond what a list may hold.</extracomment>
        <translation>%1 ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <extracomment>A refused value of the settings: a range such as &quot;10-1&quot; that runs downwards.</extracomment>
        <translation>im Bereich %1 steht die größere Zahl vorn</translation>
    </message>
    <message>
        <source>a divisor of 0 is not allowed</source>
        <extracomment>A refused value of the settings: no problem may divide by 0.</extracomment>
        <translation>der Teiler 0 ist nicht erlaubt</translation>
    </message>
    <message>
        <source>not two lists of numbers separated by a blank, such as &quot;7 1-10&quot;</source>
        <extracomment>A refused value of the settings: a fact needs two lists of numbers, such as &quot;7 1-10&quot;.</extracomment>
        <translation>keine zwei durch ein Leerzeichen getrennten Zahlenlisten wie „7 1-10“</translation>
    </message>
    <message>
        <source>not true or false</source>
        <extracomment>A refused value of the settings: a yes-or-no setting holds another word.</extracomment>
        <translation>weder true noch false</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <extracomment>A refused value of the settings: a setting that takes a whole number holds something else.</extracomment>
        <translation>keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>not a full path to a folder</source>
        <extracomment>A refused value of the settings: the folder for the records must be given whole.</extracomment>
        <translation>kein vollständiger Pfad zu einem Ordner</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>A settings file that is there but cannot be read.</extracomment>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a setting of this program</source>
        <extracomment>A refused line of the settings: a key the program does not know.</extracomment>
        <translation>keine Einstellung dieses Programms</translation>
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
