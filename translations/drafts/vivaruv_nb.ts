<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>navn[:valg]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Bruker plattformtillegget navn: xcb, wayland, offscreen, ...</translation>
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
        <translation>navn</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Bruker plattformtemaet navn.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Laster også inn inndatatillegget navn.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometri</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Gir det første vinduet denne geometrien: BREDDExHØYDE+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikon</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Setter standardikonet for vinduene.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tittel</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Setter tittelen på det første vinduet.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Legger ut vinduene fra høyre mot venstre.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>økt</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Gjenoppretter programmet fra en tidligere økt.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>skjerm</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Bruker denne X-skjermen i stedet for $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Setter ressursnavnet til vinduene under X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Bruker denne X-visualen.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Griper aldri musen eller tastaturet under X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Griper musen og tastaturet under X, også i en feilsøker.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>stil</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Tegner kontrollene i denne stilen: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Bruker stilarket i fil.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Skriver til slutt ut hvor mange skjermelementer som var igjen, og hvor mange det var på det meste.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Laster inn testbiblioteket til Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>valg</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, et program for regnetrening: regn opptil 100 oppgaver mot klokka.
Standardvalgene til Qt, som -platform og -style, virker også; --help-all viser dem.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Uventet argument «%1»: programmet åpner ingen filer.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prøv «%1 --help» for mer informasjon.</translation>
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
        <translation>Prosent riktig:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translatorcomment>Fits by 1 px (168 of 169); Stykker igjen: (143 px) if fonts change.</translatorcomment>
        <translation>Oppgaver igjen:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Feil:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Riktig:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Tid igjen</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Tid </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translatorcomment>The teacher would write Oppgaver, 106 of 105 px; this caption cannot grow.</translatorcomment>
        <translation>Regneart</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plusstykker</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delestykker</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Gangestykker</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minusstykker</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>To minutter</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Tre minutter</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Fire minutter</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Fem minutter</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Seks minutter</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Sju minutter</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Åtte minutter</translation>
    </message>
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
        <translatorcomment>Norwegian schools write 7 · 8, read &quot;ganger&quot;.</translatorcomment>
        <translation>ganger</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translatorcomment>Norwegian schools write 56 : 7, read &quot;delt på&quot;; never ÷, which has been read as minus in Norway.</translatorcomment>
        <translation>delt på</translation>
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
        <translation>Riktig. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Feil. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Hvor lang tid vil du ha til 100 oppgaver?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Velg hva slags regnestykker du vil øve på!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Bra jobbet! Du har regnet alle 100 oppgavene</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Tiden er ute!!</translation>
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
        <translation>Fant du en feil? Skriv til derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Takk for at du lastet ned programmet!</translation>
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
