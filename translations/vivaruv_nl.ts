<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Form1</name>
    <message>
        <source>plus</source>
        <extracomment>The sign + as a screen reader says it between two numbers: &quot;7 plus 8&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - as a screen reader says it between two numbers: &quot;8 minus 7&quot;.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign × as a screen reader says it between two numbers: &quot;7 times 8&quot;.</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The sign ÷ as a screen reader says it between two numbers: &quot;56 divided by 8&quot;.</extracomment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The sign = as a screen reader says it.</extracomment>
        <translation>is</translation>
    </message>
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
        <source>Answer</source>
        <extracomment>How a screen reader names the box the answer is typed into.</extracomment>
        <translation>Antwoord</translation>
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
        <translation>Een fout gevonden? Mail me op derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Bedankt voor het downloaden van dit programma</translation>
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
        <source>Version 1.2.4</source>
        <translation>Versie 1.2.4</translation>
    </message>
</context>
</TS>
