<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message>
        <source>plus</source>
        <extracomment>The sign + as a screen reader says it between two numbers: &quot;7 plus 8&quot;.</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - as a screen reader says it between two numbers: &quot;8 minus 7&quot;.</extracomment>
        <translation>meno</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign × as a screen reader says it between two numbers: &quot;7 times 8&quot;.</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The sign ÷ as a screen reader says it between two numbers: &quot;56 divided by 8&quot;.</extracomment>
        <translation>diviso</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The sign = as a screen reader says it.</extracomment>
        <translation>uguale</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Percentuale:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Ne mancano:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Giuste:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Min. </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Due minuti</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Tre minuti</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Quattro minuti</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Cinque minuti</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Sei minuti</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Sette minuti</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Otto minuti</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>How a screen reader names the box the answer is typed into.</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Quanto tempo vuoi per fare 100 calcoli?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Scegli il tipo di calcolo che vuoi fare!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Ottimo lavoro! Hai finito tutti i 100 calcoli</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Tempo scaduto!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Un errore? Scrivimi a derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Grazie per aver scaricato questo programma</translation>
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
        <translation>Programmato da: Derazara </translation>
    </message>
    <message>
        <source>Version 1.2.4</source>
        <translation>Vers. 1.2.4</translation>
    </message>
</context>
</TS>
