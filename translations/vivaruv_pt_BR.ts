<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>nome[:opções]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Usa o plugin de plataforma nome: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Procura plugins de plataforma em caminho.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Usa o tema de plataforma nome.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Carrega também o plugin de entrada nome.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Dá à primeira janela esta geometria: LARGURAxALTURA+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ícone</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Define o ícone padrão das janelas.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Define o título da primeira janela.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sessão</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Restaura o programa de uma sessão anterior.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>tela</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Usa esta tela X em vez de $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Define o nome de recurso das janelas no X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Usa este visual do X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Nunca captura o mouse nem o teclado no X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Captura o mouse e o teclado no X mesmo sob um depurador.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Desenha os controles neste estilo: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Aplica a folha de estilo em arquivo.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Mostra no fim quantos widgets sobraram e o máximo que houve.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Carrega a biblioteca de testabilidade do Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opções</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, um treino de contas: resolva até 100 contas contra o relógio.
As opções padrão do Qt, como -platform e -style, também são aceitas; --help-all as lista.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Argumento inesperado “%1”: o programa não abre arquivos.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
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
        <translation>Resposta</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>mais</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>1 minuto</translation>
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
        <translation>1 segundo</translation>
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
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translation>Acertos: %1. Erros: %2. Porcentagem de acertos: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>Primeiro escreva uma resposta. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Certo. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Errado. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>Você parou.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translation>Você fez as 100 contas.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>O tempo acabou.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Errado.</translation>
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
        <translatorcomment>Buttons keep their designed width: “Conferir” needs 97 of 89 px. The access key is the first letter; “P” belongs to “Parar”.</translatorcomment>
        <translation>&amp;Confira</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>% de acertos:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Faltam:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Erros:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Acertos:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translatorcomment>“Duração [Dois minutos]”: the length of the run; “Tempo” is the clock’s caption. The caption may grow toward its list.</translatorcomment>
        <translation>Duração </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Dois minutos</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Três minutos</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Quatro minutos</translation>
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
        <translation>Sete minutos</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Oito minutos</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Quanto tempo você quer para fazer 100 contas?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Escolha o tipo de conta que você quer fazer!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Muito bem! Você terminou as 100 contas</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>O tempo acabou!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translatorcomment>Short so that the window breaks it into two whole lines: the question, then the address (“Achou um erro? Escreva:” is too wide for one line).</translatorcomment>
        <translation>Viu um erro? Escreva: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translatorcomment>The no-break space keeps the last two words together, so that the window does not leave one word alone on the second line.</translatorcomment>
        <translation>Obrigado por baixar este&#xa0;programa</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name as a screen reader says it (its title bar shows &quot;Form2&quot;).</extracomment>
        <translation>Sobre o Vivaruv</translation>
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
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programado por: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Versão %1</translation>
    </message>
</context>
</TS>
