<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>naam[:opties]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Gebruikt de platformplug-in naam: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>pad</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Zoekt platformplug-ins in pad.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Gebruikt het platformthema naam.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Laadt ook de invoerplug-in naam.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometrie</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Geeft het eerste venster deze geometrie: BREEDTExHOOGTE+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>pictogram</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Stelt het standaardpictogram van de vensters in.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titel</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Stelt de titel van het eerste venster in.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Deelt de vensters in van rechts naar links.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sessie</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Herstelt het programma uit een eerdere sessie.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>scherm</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Gebruikt dit X-scherm in plaats van $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Stelt de resourcenaam van de vensters onder X in.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Gebruikt deze X-visual.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Grijpt onder X nooit de muis of het toetsenbord.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Grijpt onder X de muis en het toetsenbord, ook in een debugger.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>stijl</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Tekent de bedieningselementen in deze stijl: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Past het stijlblad in bestand toe.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Toont aan het eind hoeveel widgets er over waren en het hoogste aantal.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Laadt de testbaarheidsbibliotheek van Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opties</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, een rekenoefening: maak tot 100 sommen tegen de klok.
De standaardopties van Qt, zoals -platform en -style, worden ook geaccepteerd; --help-all somt ze op.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Onverwacht argument ‘%1’: het programma opent geen bestanden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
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
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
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
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translation>Goed: %1. Fout: %2. Procent goed: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>Typ eerst een antwoord. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Goed. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Fout. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>Gestopt.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translation>Alle 100 sommen gemaakt.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>De tijd is om.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>Goed.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Fout.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Einde</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Procent goed:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Nog te gaan:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Goed:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Tijd over</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Tijd </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Twee minuten</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Drie minuten</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Vier minuten</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Vijf minuten</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Zes minuten</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Zeven minuten</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Acht minuten</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Hoeveel tijd wil je hebben voor 100 sommen?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Kies eerst wat voor sommen je wilt maken!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Goed gedaan! Je hebt alle 100 sommen af</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>De tijd is om!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translatorcomment>Short so that the window breaks it into two whole lines: the question, then the address.</translatorcomment>
        <translation>Een fout? Mail me op derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Bedankt voor het downloaden van dit programma</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name as a screen reader says it (its title bar shows &quot;Form2&quot;).</extracomment>
        <translation>Over Vivaruv</translation>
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
        <translation>Gemaakt door: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Versie %1</translation>
    </message>
</context>
</TS>
