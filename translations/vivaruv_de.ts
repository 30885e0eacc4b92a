<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign × as a screen reader says it between two numbers: &quot;7 times 8&quot;.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The sign ÷ as a screen reader says it between two numbers: &quot;56 divided by 8&quot;.</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The sign = as a screen reader says it.</extracomment>
        <translation>gleich</translation>
    </message>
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
        <source>Answer</source>
        <extracomment>How a screen reader names the box the answer is typed into.</extracomment>
        <translation>Ergebnis</translation>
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
        <source>Version 1.2.4</source>
        <translation>Version 1.2.4</translation>
    </message>
</context>
</TS>
