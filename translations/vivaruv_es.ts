<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>nombre[:opciones]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Usa el complemento de plataforma nombre: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Busca complementos de plataforma en ruta.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Usa el tema de plataforma nombre.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Carga además el complemento de entrada nombre.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Da esta geometría a la primera ventana: ANCHOxALTO+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icono</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Establece el icono predeterminado de las ventanas.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Establece el título de la primera ventana.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesión</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Restaura el programa de una sesión anterior.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Usa esta pantalla X en lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Establece el nombre de recurso de las ventanas en X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Usa este visual de X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Nunca captura el ratón ni el teclado en X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Captura el ratón y el teclado en X incluso en un depurador.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Dibuja los controles con este estilo: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Aplica la hoja de estilo de archivo.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Muestra al final cuántos widgets quedaron y el máximo que hubo.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Carga la biblioteca de pruebas de Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, un ejercicio de cálculo: resuelve hasta 100 cuentas contra el reloj.
También acepta las opciones estándar de Qt, como -platform y -style; --help-all las enumera.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Argumento inesperado «%1»: el programa no abre archivos.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>entre</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>In words: eSpeak NG reads “1 minuto” as “uno minuto”.</translatorcomment>
        <translation>un minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translatorcomment>In words: eSpeak NG reads “1 segundo” as “uno segundo”.</translatorcomment>
        <translation>un segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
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
        <translatorcomment>Not “Te queda: %1”, whose verb does not agree with “2 minutos”; “Tiempo restante” fits every count.</translatorcomment>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translation>Bien: %1. Mal: %2. Porcentaje de aciertos: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>Primero escribe una respuesta. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Bien. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Mal. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>Has parado.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translation>Has hecho las 100 cuentas.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>Bien.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Mal.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translatorcomment>Buttons keep their designed width: “Comprobar” needs 132 of 89 px. “Listo” is what a child says when done.</translatorcomment>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translatorcomment>Buttons keep their designed width: “Empezar” needs 140 of 97 px. “¡Ya!” is how a race is started.</translatorcomment>
        <translation>¡&amp;Ya!</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>% de aciertos:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Quedan:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translatorcomment>See “Bien:”.</translatorcomment>
        <translation>Mal:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translatorcomment>“Bien:” and “Mal:” are what a teacher says of an answer and match what a screen reader says after each one (“Bien.”, “Mal.”).</translatorcomment>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translatorcomment>The caption of the countdown, “Reloj 1:54”; not “Te queda”, which looked like “Quedan:” above it.</translatorcomment>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translatorcomment>“Tiempo [Dos minutos]”: the length of the run. The caption may grow toward its list.</translatorcomment>
        <translation>Tiempo </translation>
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
        <translatorcomment>The no-break space keeps the last two words together, so that the window does not leave one word alone on the second line.</translatorcomment>
        <translation>Gracias por descargar este&#xa0;programa</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name as a screen reader says it (its title bar shows &quot;Form2&quot;).</extracomment>
        <translation>Acerca de Vivaruv</translation>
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
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
</TS>
