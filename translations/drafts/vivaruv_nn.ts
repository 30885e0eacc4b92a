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
        <translatorcomment>Norwegian schools write 7 · 8, read &quot;gonger&quot;.</translatorcomment>
        <translation>gonger</translation>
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
        <translation>Rett. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Feil. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Kor lang tid vil du ha til 100 oppgåver?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Vel kva slags reknestykke du vil øve på!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Godt jobba! Du har rekna alle dei 100 oppgåvene</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Tida er ute!!</translation>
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
        <translation>Fann du ein feil? Skriv til derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Takk for at du lasta ned programmet!</translation>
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
