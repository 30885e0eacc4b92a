<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message>
        <source>plus</source>
        <extracomment>The sign + as a screen reader says it between two numbers: &quot;7 plus 8&quot;.</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - as a screen reader says it between two numbers: &quot;8 minus 7&quot;.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign × as a screen reader says it between two numbers: &quot;7 times 8&quot;.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The sign ÷ as a screen reader says it between two numbers: &quot;56 divided by 8&quot;.</extracomment>
        <translation>entre</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The sign = as a screen reader says it.</extracomment>
        <translation>igual a</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>¡&amp;Ya!</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Porcentaje:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Quedan:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Mal:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Te queda</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Reloj </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Dos minutos</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Tres minutos</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Cuatro minutos</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Cinco minutos</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Seis minutos</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Siete minutos</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Ocho minutos</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>How a screen reader names the box the answer is typed into.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>¿Cuánto tiempo quieres para hacer 100 cuentas?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>¡¡Elige qué tipo de cuentas quieres hacer!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>¡Muy bien! Has terminado las 100 cuentas</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>¡¡Se acabó el tiempo!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>¿Un error? Escríbeme a derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Gracias por descargar este programa</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programado por: Derazara </translation>
    </message>
    <message>
        <source>Version 1.2.4</source>
        <translation>Versión 1.2.4</translation>
    </message>
</context>
</TS>
