<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>namn[:val]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Brukar plattformtillegget namn: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>sti</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Ser etter plattformtillegg i sti.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>namn</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Brukar plattformtemaet namn.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Lastar òg inn inndatatillegget namn.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometri</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Gjev det første vindauget denne geometrien: BREIDDxHØGD+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikon</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Set standardikonet for vindauga.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tittel</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Set tittelen på det første vindauget.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Legg ut vindauga frå høgre mot venstre.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>økt</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Hentar fram att programmet frå ei tidlegare økt.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>skjerm</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Brukar denne X-skjermen i staden for $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Set ressursnamnet til vindauga under X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Brukar denne X-visualen.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Grip aldri musa eller tastaturet under X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Grip musa og tastaturet under X, òg i ein feilsøkjar.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>stil</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Teiknar kontrollane i denne stilen: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --export: the file to write.</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Brukar stilarket i fil.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Skriv til slutt ut kor mange skjermelement som var att, og kor mange det var på det meste.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Lastar inn testbiblioteket til Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>val</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, eit program for rekneøving: rekn opp til 100 oppgåver mot klokka.
Standardvala til Qt, som -platform og -style, verkar òg; --help-all viser dei.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Uventa argument «%1»: programmet opnar ingen filer.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prøv «%1 --help» for meir informasjon.</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
    <message>
        <source>Opens the settings for teachers and parents.</source>
        <extracomment>The help of the command line&apos;s option that opens the settings window.</extracomment>
        <translation>Opnar innstillingane for lærarar og foreldre.</translation>
    </message>
    <message>
        <source>vivaruv: %1: %2; it is left out.</source>
        <extracomment>A refused value of the settings file, on standard error: the file with the key and value, and why. The program goes on as if the line were not there.</extracomment>
        <translation>vivaruv: %1: %2; linja blir hoppa over.</translation>
    </message>
    <message>
        <source>Writes every learner&apos;s kept answers into the CSV file.</source>
        <extracomment>The help of the command line&apos;s option that writes every kept answer into a CSV file.</extracomment>
        <translation>Skriv alle elevane sine lagra svar til CSV-fila.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>%1 kan ikkje skrivast: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to %1 from %2.</source>
        <extracomment>After --export: how many answers went into the file (%1), from the folder (%2).</extracomment>
        <translation>
            <numerusform>%n svar frå %2 er skrive til %1.</numerusform>
            <numerusform>%n svar frå %2 er skrivne til %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Svar</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>pluss</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translatorcomment>Norwegian schools write 7 · 8, read “gonger” in Nynorsk.</translatorcomment>
        <translation>gonger</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translatorcomment>Norwegian schools write 56 : 7, read “delt på”; never ÷, which has been read as minus in Norway.</translatorcomment>
        <translation>delt på</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>In words: the numeral before a neuter noun is “eitt”; eSpeak NG (the Bokmål voice) would read “1” as “en”.</translatorcomment>
        <translation>eitt minutt</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n minutt</numerusform>
            <numerusform>%n minutt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translatorcomment>In words, as “eitt minutt”.</translatorcomment>
        <translation>eitt sekund</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time in words: the minutes, then the seconds (&quot;1 minute 54 seconds&quot;).</extracomment>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left in the run, as a screen reader says it (&quot;1 minute 54 seconds left&quot;).</extracomment>
        <translatorcomment>att (= igjen), as in the window’s Oppgåver att: and Tid att.</translatorcomment>
        <translation>Det er %1 att</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translation>Rett: %1. Feil: %2. Prosent rett: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>Skriv eit svar først. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Rett. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Feil. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>Stoppa.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translation>Alle dei 100 oppgåvene er ferdige.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>Tida er ute.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>Rett.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Feil.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends a sentence that a screen reader says, with the language&apos;s full stop: &quot;%1.&quot; in most languages, &quot;%1。&quot; in Chinese and Japanese, &quot;%1।&quot; in Hindi.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A problem with its right answer, as a screen reader says it after a wrong answer: &quot;7 times 8 is 56&quot;. %1 is the problem, %2 its answer.</extracomment>
        <translation>%1 er %2</translation>
    </message>
    <message>
        <source>Wrong. %1. %2</source>
        <extracomment>What a screen reader says after a wrong answer where the right one is shown: the result, the problem answered with its right answer (&quot;7 times 8 is 56&quot;), then the next problem.</extracomment>
        <translation>Feil. %1. %2</translation>
    </message>
    <message>
        <source>The problem is done.</source>
        <extracomment>What a screen reader says after the answer of a run of one problem without a clock, before the score.</extracomment>
        <translation>Oppgåva er ferdig.</translation>
    </message>
    <message numerus="yes">
        <source>All %n problems done.</source>
        <extracomment>What a screen reader says after the last answer of a run of a number of problems without a clock, before the score.</extracomment>
        <translation>
            <numerusform>%n oppgåve er ferdig.</numerusform>
            <numerusform>Alle dei %n oppgåvene er ferdige.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong. %1.</source>
        <extracomment>The result of the last answer of a run where the right answer is shown: &quot;Wrong. 7 times 8 is 56.&quot;, before the end of the run.</extracomment>
        <translation>Feil. %1.</translation>
    </message>
    <message>
        <source>SPOKEN_MINUTES</source>
        <extracomment>Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;3=ثلاث دقائق|4=أربع دقائق&quot; where the engine gives the number the wrong gender. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SPOKEN_SECONDS</source>
        <extracomment>Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;2=两秒&quot; where the engine says 二秒. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>21=tjue-ein sekund|31=tretti-ein sekund|41=førti-ein sekund|51=femti-ein sekund</translation>
    </message>
    <message>
        <source>SPOKEN_NAMES</source>
        <extracomment>Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the word a screen reader is to say instead: &quot;shown=said&quot; pairs separated by &quot;|&quot;, such as &quot;開始=かいし|停止=ちゅうし&quot; in Japanese, whose kanji eSpeak NG does not read. Write &quot;-&quot; where the engine reads every word of the windows.</extracomment>
        <translation>OK=o-kå|Rekneart=rekne-art</translation>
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
        <translation>kan utanåt</translation>
    </message>
    <message>
        <source>right, not yet quick</source>
        <extracomment>A fact whose last answer was right, but not yet quick every time.</extracomment>
        <translation>rett, ikkje raskt enno</translation>
    </message>
    <message>
        <source>missed last time</source>
        <extracomment>A fact whose last answer was wrong.</extracomment>
        <translation>feil førre gong</translation>
    </message>
    <message>
        <source>not practised yet</source>
        <extracomment>A fact never answered yet.</extracomment>
        <translation>ikkje øvd enno</translation>
    </message>
    <message>
        <source>%1: known by heart by %2, missed last time by %3, of %4 who practised it</source>
        <extracomment>A fact of the class&apos;s grid, as a tool tip and a screen reader say it: &quot;7 × 8: known by heart by 5, missed last time by 2, of 8 learners who practised it&quot;.</extracomment>
        <translation>%1: %2 kan det utanåt, %3 svara feil førre gong, av %4 som har øvd på det</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no mark: %1</source>
        <extracomment>The last part of the grid&apos;s legend: a fact with no mark.</extracomment>
        <translation>tomt: %1</translation>
    </message>
    <message>
        <source>right once</source>
        <extracomment>How many times a learner answered a fact right, in its tool tip: &quot;right 5 times&quot;.</extracomment>
        <translation>rett ein gong</translation>
    </message>
    <message numerus="yes">
        <source>right %n times</source>
        <translation>
            <numerusform>rett %n gong</numerusform>
            <numerusform>rett %n gonger</numerusform>
        </translation>
    </message>
    <message>
        <source>wrong once</source>
        <extracomment>How many times a learner answered a fact wrong, in its tool tip: &quot;wrong twice&quot;.</extracomment>
        <translation>feil ein gong</translation>
    </message>
    <message numerus="yes">
        <source>wrong %n times</source>
        <translation>
            <numerusform>feil %n gong</numerusform>
            <numerusform>feil %n gonger</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3, %4; last answer in %5 seconds</source>
        <extracomment>A fact of a learner&apos;s grid, as a tool tip and a screen reader say it: the fact and how well it is known, how often right and wrong, and the time of the last answer: &quot;7 × 8: known by heart; right 5 times, wrong once; last answer in 2.1 seconds&quot;.</extracomment>
        <translation>%1: %2; %3, %4; siste svar på %5 sekund</translation>
    </message>
    <message>
        <source>the number: learners who know it by heart</source>
        <extracomment>The last part of the class&apos;s grid&apos;s legend: what the number after each mark counts.</extracomment>
        <translation>talet: elevar som kan det utanåt</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Facts</source>
        <extracomment>What a screen reader says of the grid of facts: how its cells are marked.</extracomment>
        <translation>Reknestykke</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translatorcomment>Ferdig: Sjekk clashes with Start on S, Kontroller needs 115 of 89 px.</translatorcomment>
        <translation>&amp;Ferdig</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Prosent rett:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translatorcomment>att (= igjen) is the distinctly Nynorsk word; Oppgåver igjen: (168 of 169 px) is also correct.</translatorcomment>
        <translation>Oppgåver att:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Feil:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Rett:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translatorcomment>att (= igjen), as in Oppgåver att:.</translatorcomment>
        <translation>Tid att</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Tid </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translatorcomment>The teacher would write Oppgåver, 106 of 105 px; this caption cannot grow.</translatorcomment>
        <translation>Rekneart</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plusstykke</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delestykke</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Gongestykke</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minusstykke</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>To minutt</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Tre minutt</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Fire minutt</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Fem minutt</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Seks minutt</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Sju minutt</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Åtte minutt</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Kor lang tid vil du ha til 100 oppgåver?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Vel kva slags reknestykke du vil øve på.</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Godt jobba! Du har rekna alle dei 100 oppgåvene.</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Tida er ute!</translation>
    </message>
    <message>
        <source>No time limit</source>
        <extracomment>Where the clock shows in runs against it: a run of a number of problems has none.</extracomment>
        <translation>Utan klokke</translation>
    </message>
    <message>
        <source>Good Job! You finished the problem</source>
        <extracomment>The message after the answer of a run of one problem, without a clock.</extracomment>
        <translation>Godt jobba! Du har rekna oppgåva.</translation>
    </message>
    <message numerus="yes">
        <source>Good Job! You finished all %n Problems</source>
        <extracomment>The message after the last answer of a run of a number of problems without a clock.</extracomment>
        <translation>
            <numerusform>Godt jobba! Du har rekna %n oppgåve.</numerusform>
            <numerusform>Godt jobba! Du har rekna alle dei %n oppgåvene.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tilbake</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Fann du ein feil? Skriv til derazara@example.org.</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Takk for at du lasta ned programmet!</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name: its title bar in every language but English, which shows &quot;Form2&quot;, and what a screen reader says of it.</extracomment>
        <translation>Om Vivaruv</translation>
    </message>
</context>
<context>
    <name>LearnerProgress</name>
    <message>
        <source>Your addition facts:</source>
        <translation>Plusstykka dine:</translation>
    </message>
    <message>
        <source>Your subtraction facts:</source>
        <translation>Minusstykka dine:</translation>
    </message>
    <message>
        <source>Your multiplication facts:</source>
        <translation>Gongestykka dine:</translation>
    </message>
    <message>
        <source>Your division facts:</source>
        <translation>Delestykka dine:</translation>
    </message>
</context>
<context>
    <name>LearnersWindow</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The question over the list of the class&apos;s names, before the title window.</extracomment>
        <translation>Kven skal øve?</translation>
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
        <translation>Elev:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <extracomment>The caption of the list of problem types in the view of the kept answers.</extracomment>
        <translation>Rekneart:</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>What a screen reader says of the table of runs.
----------
A column of the class&apos;s table: how many runs of the problem type.</extracomment>
        <translation>Rundar</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader says of the table of the class&apos;s learners.</extracomment>
        <translation>Elevar</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>The button that writes the answers shown (one learner&apos;s or all) into a CSV file.</extracomment>
        <translation>Eksporter …</translation>
    </message>
    <message>
        <source>Delete this learner&apos;s answers…</source>
        <extracomment>The button that deletes every kept answer of the learner chosen.</extracomment>
        <translation>Slett svara til denne eleven …</translation>
    </message>
    <message>
        <source>Some answers could not be read:</source>
        <extracomment>Over the lines and files of kept answers that could not be read, each said below.</extracomment>
        <translation>Nokre svar kunne ikkje lesast:</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more.</source>
        <translation>
            <numerusform>
… og %n melding til.</numerusform>
            <numerusform>
… og %n meldingar til.</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first item of the list of learners: everyone&apos;s answers together.</extracomment>
        <translation>Heile klassen</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class&apos;s table: the learner.</extracomment>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class&apos;s table: how many answers of the problem type.</extracomment>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>A column of the class&apos;s table: percent right of all those answers.</extracomment>
        <translation>Prosent rett</translation>
    </message>
    <message>
        <source>Right a minute, last run</source>
        <extracomment>A column of the class&apos;s table: right answers a minute in the learner&apos;s last run of the type.</extracomment>
        <translation>Rette per minutt, siste runde</translation>
    </message>
    <message>
        <source>Known by heart</source>
        <extracomment>A column of the class&apos;s table: how many facts of the type the learner knows by heart.</extracomment>
        <translation>Kan utanåt</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>A column of the class&apos;s table: when the learner last practised the type.</extracomment>
        <translation>Sist øvd</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <extracomment>The export&apos;s file name offered: everyone&apos;s answers, or one learner&apos;s.</extracomment>
        <translation>svar.csv</translation>
    </message>
    <message>
        <source>answers of %1.csv</source>
        <translation>svar frå %1.csv</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <extracomment>The title of the window that asks where to write the CSV file.</extracomment>
        <translation>Eksporter svara</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file the export writes, in the file window&apos;s list of kinds.</extracomment>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>The answers could not be written to %1: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>Svara kunne ikkje skrivast til %1: %2.</translation>
    </message>
    <message>
        <source>Delete every kept answer of %1? This cannot be undone.</source>
        <extracomment>Asked before a learner&apos;s answers are deleted for good.</extracomment>
        <translation>Slette alle lagra svar frå %1? Dette kan ikkje angrast.</translation>
    </message>
    <message>
        <source>Not all the answers of %1 could be deleted from %2.</source>
        <extracomment>Some of a learner&apos;s files of answers could not be deleted: the learner, and the folder.</extracomment>
        <translation>Nokre av svara frå %1 kunne ikkje slettast frå %2.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The button that deletes a learner&apos;s answers, in the question before it.</extracomment>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Keep them</source>
        <extracomment>The button that keeps a learner&apos;s answers, in the question before deleting them.</extracomment>
        <translation>Behald dei</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line, before the program&apos;s name and options (&quot;Usage: vivaruv [options]&quot;).</extracomment>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands for the options in &quot;Usage: vivaruv [options]&quot;.</extracomment>
        <translation>[val]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading over the list of options.</extracomment>
        <translation>Val:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading over the list of arguments.</extracomment>
        <translation>Argument:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>Viser hjelp om kommandolinjevala.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>--help: what --help-all does.</extracomment>
        <translation>Viser hjelp, òg om Qt-spesifikke val.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>Viser versjonsinformasjon.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option the program does not know.</extracomment>
        <translation>Ukjent val «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>A mistake on the command line: options the program does not know, listed.</extracomment>
        <translation>Ukjende val: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option whose value is missing.</extracomment>
        <translation>Manglar verdi etter «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: a value given to an option that takes none.</extracomment>
        <translation>Uventa verdi etter «%1».</translation>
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
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Gjer om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Merk alt</translation>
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
        <translation>Svara dine kan ikkje lagrast i %1: %2. Sei frå til læraren din. Du kan øve vidare.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>A file of answers that cannot be read: its name, and why.</extracomment>
        <translation>%1 kan ikkje lesast: %2.</translation>
    </message>
    <message>
        <source>%1 is from a newer version of Vivaruv and is left out.</source>
        <extracomment>A file of answers written by a later version of the program, which this one cannot read.</extracomment>
        <translation>%1 er frå ein nyare versjon av Vivaruv og blir hoppa over.</translation>
    </message>
    <message>
        <source>%1 is not a file of answers and is left out.</source>
        <extracomment>A file among the answers that is not one of the program&apos;s.</extracomment>
        <translation>%1 er ikkje ei fil med svar og blir hoppa over.</translation>
    </message>
    <message>
        <source>%1, line %2, is damaged and is left out.</source>
        <extracomment>A line of a file of answers that is damaged or cut short: the file and the line&apos;s number.</extracomment>
        <translation>%1, linje %2, er skadd og blir hoppa over.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why answers cannot be kept: the folder for them cannot be made.</extracomment>
        <translation>mappa kan ikkje opprettast</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <extracomment>Why answers cannot be kept: the folder for them is not there.</extracomment>
        <translation>mappa finst ikkje</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Practise these again:</source>
        <extracomment>The review window&apos;s caption over the list of the problems answered wrong in the run, each with its right answer.</extracomment>
        <translation>Øv på desse oppgåvene ein gong til:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The review window&apos;s button that checks an answer of the practice.</extracomment>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Practise them</source>
        <extracomment>The review window&apos;s button that starts a practice of the missed problems, without a clock.</extracomment>
        <translation>Øv på dei</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The review window&apos;s button that closes it.</extracomment>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>The review&apos;s practice after a right answer.</extracomment>
        <translation>Rett!</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <extracomment>The review&apos;s practice after a wrong answer: the problem with its right answer, &quot;7 × 8 = 56&quot;.</extracomment>
        <translation>Ikkje heilt: %1</translation>
    </message>
    <message>
        <source>Not quite: %1.</source>
        <comment>spoken</comment>
        <extracomment>What a screen reader says after a wrong answer in the review&apos;s practice: &quot;Not quite: 7 times 8 is 56.&quot;</extracomment>
        <translation>Ikkje heilt: %1.</translation>
    </message>
    <message>
        <source>Still to get right: %1</source>
        <extracomment>How many problems of the practice are still to be answered right.</extracomment>
        <translation>Oppgåver att: %1</translation>
    </message>
    <message>
        <source>Well done! You got every one right.</source>
        <extracomment>The end of the review&apos;s practice: every missed problem has been answered right.</extracomment>
        <translation>Godt jobba! No har du fått alle rett.</translation>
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
        <translation>Rundar over tid</translation>
    </message>
    <message>
        <source>No runs yet.</source>
        <extracomment>The chart&apos;s description when there is nothing to show.</extracomment>
        <translation>Ingen rundar enno.</translation>
    </message>
    <message>
        <source>Right answers a minute</source>
        <extracomment>The upper band of the chart of runs.</extracomment>
        <translation>Rette svar per minutt</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>The lower band of the chart of runs.</extracomment>
        <translation>Prosent rett</translation>
    </message>
    <message>
        <source>One run, on %1.</source>
        <extracomment>The chart&apos;s description for a screen reader, its first sentence: how many runs, from when to when (the dates, %1 and %2).</extracomment>
        <translation>Ein runde, den %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs from %1 to %2.</source>
        <translation>
            <numerusform>%n runde frå %1 til %2.</numerusform>
            <numerusform>%n rundar frå %1 til %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.</source>
        <extracomment>The chart&apos;s description, its second sentence: the fewest and most right answers a minute of the runs, and the last run&apos;s right answers a minute and percent right.</extracomment>
        <translation>Rette svar per minutt frå %1 til %2; i siste runde %3, med %4 prosent rett.</translation>
    </message>
</context>
<context>
    <name>RunsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>A run&apos;s time limit in the table of runs: minutes against the clock (&quot;2 min&quot;), or a number of problems without one (&quot;20 problems&quot;).</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the table of runs: whose run it was.</extracomment>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the table of runs: when it started.</extracomment>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>A column of the table of runs: its problem type.</extracomment>
        <translation>Rekneart</translation>
    </message>
    <message>
        <source>Time or problems</source>
        <extracomment>A column of the table of runs: its time limit or number of problems.</extracomment>
        <translation>Tid eller oppgåver</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>A column of the table of runs: how many answers were given.</extracomment>
        <translation>Talet på svar</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column of the table of runs: how many were right.</extracomment>
        <translation>Rett</translation>
    </message>
    <message>
        <source>Right a minute</source>
        <extracomment>A column of the table of runs: right answers a minute.</extracomment>
        <translation>Rette per minutt</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>A column of the table of runs: percent right.</extracomment>
        <translation>Prosent</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n oppgåve</numerusform>
            <numerusform>%n oppgåver</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Addition</source>
        <translation>Plusstykke</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>The first of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>Første tal</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>The second of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>Andre tal</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minusstykke</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The answers of the subtraction facts: 1-10 and &quot;3&quot; taken away give 4 − 3 … 13 − 3.
----------
The answers of the division facts: 1-10 divided by &quot;7&quot; give 7 ÷ 7 … 70 ÷ 7.</extracomment>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Numbers taken away</source>
        <extracomment>The number taken away in each subtraction fact.</extracomment>
        <translation>Tal å trekkje frå</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Gongestykke</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delestykke</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>The number divided by in each division fact.</extracomment>
        <translation>Tal å dele på</translation>
    </message>
    <message>
        <source>Vivaruv: settings for teachers and parents</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Vivaruv: innstillingar for lærarar og foreldre</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The tab of the settings for practice: the facts and the runs.</extracomment>
        <translation>Øving</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The group of the settings that choose the facts a learner practises.</extracomment>
        <translation>Oppgåver å øve på</translation>
    </message>
    <message>
        <source>Choose the numbers of the facts for a problem type. A type not chosen keeps its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, such as 7, or 2,5,10, or 1-10.</source>
        <extracomment>How the facts are chosen, above the four problem types.</extracomment>
        <translation>Vel tala som oppgåvene i ein rekneart skal lagast av. Ein rekneart du ikkje vel tal for, held på oppgåvene sine med tala 1 til 10. Skriv tal frå 0 til 12 og talområde, skilde med komma, til dømes 7 eller 2,5,10 eller 1-10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a field of the facts: the problem type and the field&apos;s caption, &quot;Multiplication: First numbers&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)</source>
        <extracomment>Whether addition and multiplication facts come either way round.</extracomment>
        <translation>Vis pluss- og gongestykke begge vegar (3 · 7 og 7 · 3)</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>The group of the settings for a run of problems.</extracomment>
        <translation>Rundar</translation>
    </message>
    <message>
        <source>Up to 100 problems against the clock, in the time the learner chooses</source>
        <extracomment>A run against the clock: the learner chooses two to eight minutes for up to 100 problems.</extracomment>
        <translation>Opp til 100 oppgåver mot klokka, på den tida barnet vel</translation>
    </message>
    <message>
        <source>A number of problems without a clock:</source>
        <extracomment>A run of a number of problems without a clock; the number follows.</extracomment>
        <translation>Eit visst tal oppgåver utan klokke:</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Talet på oppgåver</translation>
    </message>
    <message>
        <source>Show the right answer after a wrong one</source>
        <extracomment>Whether a wrong answer is followed by the whole fact with its right answer.</extracomment>
        <translation>Vis rett svar etter eit feil svar</translation>
    </message>
    <message>
        <source>Offer the missed problems for practice when a run ends</source>
        <extracomment>Whether the end of a run with wrong answers offers to practise those problems again.</extracomment>
        <translation>Tilby øving på oppgåvene som vart feil, når ein runde er ferdig</translation>
    </message>
    <message>
        <source>no numbers are written</source>
        <extracomment>A refused value in the settings window: a field of the facts is empty.</extracomment>
        <translation>ingen tal er fylte inn</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>What is wrong in the settings window: the problem type, the field&apos;s caption and why, &quot;Multiplication, Second numbers: 13 is not a number from 0 to 12.&quot;</extracomment>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <extracomment>The settings file could not be written; %1 is its name.</extracomment>
        <translation>Innstillingane kunne ikkje lagrast i %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The settings window&apos;s button that writes the settings and closes the window.</extracomment>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The settings window&apos;s button that closes it without writing anything.</extracomment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The tab of the settings for keeping each learner&apos;s answers.</extracomment>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The tab that shows the kept answers: the grid of facts, the chart of runs, the class.</extracomment>
        <translation>Framgang</translation>
    </message>
    <message>
        <source>Keep each learner&apos;s answers, to see their progress</source>
        <extracomment>Whether each learner&apos;s answers are kept, to show their progress.</extracomment>
        <translation>Lagre svara til kvar elev for å sjå framgangen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>The caption of the folder the answers are kept in.</extracomment>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>the user&apos;s own data folder</source>
        <extracomment>What an empty folder means.</extracomment>
        <translation>brukaren si eiga datamappe</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button that opens a window to choose the folder.</extracomment>
        <translation>Vel …</translation>
    </message>
    <message>
        <source>Empty: each user&apos;s own data folder, private to the user. A class&apos;s folder on a file server keeps every pupil&apos;s answers together; the README tells how to set it up so that pupils cannot read each other&apos;s.</source>
        <extracomment>How a class&apos;s folder works, under the folder.</extracomment>
        <translation>Tomt: kvar brukar si eiga datamappe, som berre brukaren sjølv har tilgang til. Ei klassemappe på ein filtenar samlar svara til alle elevane; README forklarer korleis ho blir sett opp slik at elevane ikkje kan lese svara til kvarandre.</translation>
    </message>
    <message>
        <source>Learners, one name a line (empty: the user logged in):</source>
        <extracomment>The caption of the names of a class&apos;s learners, one a line.</extracomment>
        <translation>Elevar, eitt namn per linje (tomt: brukaren som er logga inn):</translation>
    </message>
    <message>
        <source>An answer this quick counts as known by heart:</source>
        <extracomment>The caption of the seconds within which a right answer counts as known by heart; the number follows.</extracomment>
        <translation>Eleven kan stykket utanåt når rett svar kjem innan:</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> sekund</numerusform>
            <numerusform> sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet known come more often, and a missed fact soon again</source>
        <extracomment>Whether facts not yet known by heart come more often in a run, and a missed fact soon again.</extracomment>
        <translation>Gje oftare stykke som ikkje sit enno, og eit stykke som vart feil, snart igjen</translation>
    </message>
    <message>
        <source>The folder for the answers</source>
        <extracomment>The title of the window that chooses the folder for the answers.</extracomment>
        <translation>Mappa for svara</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A refused folder for the answers: it must be given whole, from the root or a drive.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source> second</source>
        <extracomment>The unit after the number of seconds, with the blank before it: &quot; second&quot; after 1. Translate the plural forms by the number.</extracomment>
        <translation> sekund</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>&quot;%1&quot; is not a list of numbers and ranges such as &quot;2,5,10&quot; or &quot;1-10&quot;</source>
        <extracomment>A refused value of the settings. %1 is what was written, such as &quot;1..10&quot;.</extracomment>
        <translation>«%1» er ikkje ei liste med tal og talområde som «2,5,10» eller «1-10»</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <extracomment>A refused value of the settings: a number beyond what a list may hold.</extracomment>
        <translation>%1 er ikkje eit tal frå %2 til %3</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <extracomment>A refused value of the settings: a range such as &quot;10-1&quot; that runs downwards.</extracomment>
        <translation>i talområdet %1 står det største talet først</translation>
    </message>
    <message>
        <source>a divisor of 0 is not allowed</source>
        <extracomment>A refused value of the settings: no problem may divide by 0.</extracomment>
        <translation>det går ikkje an å dele på 0</translation>
    </message>
    <message>
        <source>not two lists of numbers separated by a blank, such as &quot;7 1-10&quot;</source>
        <extracomment>A refused value of the settings: a fact needs two lists of numbers, such as &quot;7 1-10&quot;.</extracomment>
        <translation>ikkje to lister med tal skilde med eit mellomrom, som «7 1-10»</translation>
    </message>
    <message>
        <source>not true or false</source>
        <extracomment>A refused value of the settings: a yes-or-no setting holds another word.</extracomment>
        <translation>verken true eller false</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <extracomment>A refused value of the settings: a setting that takes a whole number holds something else.</extracomment>
        <translation>ikkje eit heiltal frå %1 til %2</translation>
    </message>
    <message>
        <source>not a full path to a folder</source>
        <extracomment>A refused value of the settings: the folder for the records must be given whole.</extracomment>
        <translation>ikkje ein fullstendig sti til ei mappe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>A settings file that is there but cannot be read.</extracomment>
        <translation>fila kan ikkje lesast</translation>
    </message>
    <message>
        <source>not a setting of this program</source>
        <extracomment>A refused line of the settings: a key the program does not know.</extracomment>
        <translation>ikkje ei innstilling i dette programmet</translation>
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
        <translatorcomment>Om programmet needs 92 of 83 px.</translatorcomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programmert av: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Versjon %1</translation>
    </message>
</context>
</TS>
