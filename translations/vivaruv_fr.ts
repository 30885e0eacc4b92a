<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign × as a screen reader says it between two numbers: &quot;7 times 8&quot;.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The sign ÷ as a screen reader says it between two numbers: &quot;56 divided by 8&quot;.</extracomment>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The sign = as a screen reader says it.</extracomment>
        <translation>égale</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Réussite :</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Il en reste :</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Faux :</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Juste :</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Il reste</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Délai </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Deux minutes</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Trois minutes</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Quatre minutes</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Cinq minutes</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Six minutes</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Sept minutes</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Huit minutes</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>How a screen reader names the box the answer is typed into.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Combien de temps veux-tu pour faire 100 calculs ?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Choisis le type de calcul que tu veux faire !!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Bravo ! Tu as fait les 100 calculs</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Le temps est écoulé !!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Une erreur ? Écris-moi à derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Merci d&apos;avoir téléchargé ce programme</translation>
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
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programmé par : Derazara </translation>
    </message>
    <message>
        <source>Version 1.2.4</source>
        <translation>Version 1.2.4</translation>
    </message>
</context>
</TS>
