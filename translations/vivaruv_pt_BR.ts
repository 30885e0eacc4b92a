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
        <extracomment>The value of the option --export: the file to write.</extracomment>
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
    <message>
        <source>Opens the settings for teachers and parents.</source>
        <extracomment>The help of the command line&apos;s option that opens the settings window.</extracomment>
        <translation>Abre as configurações para professores e pais.</translation>
    </message>
    <message>
        <source>vivaruv: %1: %2; it is left out.</source>
        <extracomment>A refused value of the settings file, on standard error: the file with the key and value, and why. The program goes on as if the line were not there.</extracomment>
        <translation>vivaruv: %1: %2; isso foi ignorado.</translation>
    </message>
    <message>
        <source>Writes every learner&apos;s kept answers into the CSV file.</source>
        <extracomment>The help of the command line&apos;s option that writes every kept answer into a CSV file.</extracomment>
        <translation>Grava no arquivo CSV as respostas guardadas de todos os alunos.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to %1 from %2.</source>
        <extracomment>After --export: how many answers went into the file (%1), from the folder (%2).</extracomment>
        <translation>
            <numerusform>%n resposta gravada em %1 a partir de %2.</numerusform>
            <numerusform>%n respostas gravadas em %1 a partir de %2.</numerusform>
        </translation>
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
        <translation>%1 e %2</translation>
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
    <message>
        <source>%1.</source>
        <extracomment>Ends a sentence that a screen reader says, with the language&apos;s full stop: &quot;%1.&quot; in most languages, &quot;%1。&quot; in Chinese and Japanese, &quot;%1।&quot; in Hindi.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A problem with its right answer, as a screen reader says it after a wrong answer: &quot;7 times 8 is 56&quot;. %1 is the problem, %2 its answer.</extracomment>
        <translation>%1 é igual a %2</translation>
    </message>
    <message>
        <source>Wrong. %1. %2</source>
        <extracomment>What a screen reader says after a wrong answer where the right one is shown: the result, the problem answered with its right answer (&quot;7 times 8 is 56&quot;), then the next problem.</extracomment>
        <translation>Errado. %1. %2</translation>
    </message>
    <message>
        <source>The problem is done.</source>
        <extracomment>What a screen reader says after the answer of a run of one problem without a clock, before the score.</extracomment>
        <translation>Você fez a conta.</translation>
    </message>
    <message numerus="yes">
        <source>All %n problems done.</source>
        <extracomment>What a screen reader says after the last answer of a run of a number of problems without a clock, before the score.</extracomment>
        <translation>
            <numerusform>Você fez uma conta.</numerusform>
            <numerusform>Você fez as %n contas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong. %1.</source>
        <extracomment>The result of the last answer of a run where the right answer is shown: &quot;Wrong. 7 times 8 is 56.&quot;, before the end of the run.</extracomment>
        <translation>Errado. %1.</translation>
    </message>
    <message>
        <source>SPOKEN_MINUTES</source>
        <extracomment>Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;3=ثلاث دقائق|4=أربع دقائق&quot; where the engine gives the number the wrong gender. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SPOKEN_SECONDS</source>
        <extracomment>Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;2=两秒&quot; where the engine says 二秒. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SPOKEN_NAMES</source>
        <extracomment>Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the word a screen reader is to say instead: &quot;shown=said&quot; pairs separated by &quot;|&quot;, such as &quot;開始=かいし|停止=ちゅうし&quot; in Japanese, whose kanji eSpeak NG does not read. Write &quot;-&quot; where the engine reads every word of the windows.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SPOKEN_NUMBERS</source>
        <extracomment>Where eSpeak NG, the speech engine, says no digits or says numbers wrongly in your language: the whole numbers from 0 to 144 in words, as a child hears them in arithmetic, in &quot;number=words&quot; pairs separated by &quot;|&quot; (&quot;0=zero|1=one|2=two|...&quot;). Write &quot;-&quot; where the engine says numbers right.</extracomment>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>known by heart</source>
        <extracomment>A fact whose last answers were right and quick.</extracomment>
        <translation>sabida de cor</translation>
    </message>
    <message>
        <source>right, not yet quick</source>
        <extracomment>A fact whose last answer was right, but not yet quick every time.</extracomment>
        <translation>certa, mas ainda devagar</translation>
    </message>
    <message>
        <source>missed last time</source>
        <extracomment>A fact whose last answer was wrong.</extracomment>
        <translation>errada da última vez</translation>
    </message>
    <message>
        <source>not practised yet</source>
        <extracomment>A fact never answered yet.</extracomment>
        <translation>ainda não feita</translation>
    </message>
    <message>
        <source>%1: known by heart by %2, missed last time by %3, of %4 who practised it</source>
        <extracomment>A fact of the class&apos;s grid, as a tool tip and a screen reader say it: &quot;7 × 8: known by heart by 5, missed last time by 2, of 8 learners who practised it&quot;.</extracomment>
        <translation>%1: sabida de cor por %2, errada da última vez por %3, feita por %4 ao todo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no mark: %1</source>
        <extracomment>The last part of the grid&apos;s legend: a fact with no mark.</extracomment>
        <translation>vazia: %1</translation>
    </message>
    <message>
        <source>right once</source>
        <extracomment>How many times a learner answered a fact right, in its tool tip: &quot;right 5 times&quot;.</extracomment>
        <translation>certa uma vez</translation>
    </message>
    <message numerus="yes">
        <source>right %n times</source>
        <translation>
            <numerusform>certa %n vez</numerusform>
            <numerusform>certa %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>wrong once</source>
        <extracomment>How many times a learner answered a fact wrong, in its tool tip: &quot;wrong twice&quot;.</extracomment>
        <translation>errada uma vez</translation>
    </message>
    <message numerus="yes">
        <source>wrong %n times</source>
        <translation>
            <numerusform>errada %n vez</numerusform>
            <numerusform>errada %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3, %4; last answer in %5 seconds</source>
        <extracomment>A fact of a learner&apos;s grid, as a tool tip and a screen reader say it: the fact and how well it is known, how often right and wrong, and the time of the last answer: &quot;7 × 8: known by heart; right 5 times, wrong once; last answer in 2.1 seconds&quot;.</extracomment>
        <translation>%1: %2; %3, %4; última resposta em %5 segundos</translation>
    </message>
    <message>
        <source>the number: learners who know it by heart</source>
        <extracomment>The last part of the class&apos;s grid&apos;s legend: what the number after each mark counts.</extracomment>
        <translation>o número: alunos que sabem de cor</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Facts</source>
        <extracomment>What a screen reader says of the grid of facts: how its cells are marked.</extracomment>
        <translation>Contas</translation>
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
        <translation>Escolha o tipo de conta que você quer fazer.</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Muito bem! Você terminou as 100 contas.</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>O tempo acabou!</translation>
    </message>
    <message>
        <source>No time limit</source>
        <extracomment>Where the clock shows in runs against it: a run of a number of problems has none.</extracomment>
        <translation>Sem cronômetro</translation>
    </message>
    <message>
        <source>Good Job! You finished the problem</source>
        <extracomment>The message after the answer of a run of one problem, without a clock.</extracomment>
        <translation>Muito bem! Você terminou a conta.</translation>
    </message>
    <message numerus="yes">
        <source>Good Job! You finished all %n Problems</source>
        <extracomment>The message after the last answer of a run of a number of problems without a clock.</extracomment>
        <translation>
            <numerusform>Muito bem! Você terminou %n conta.</numerusform>
            <numerusform>Muito bem! Você terminou as %n contas.</numerusform>
        </translation>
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
        <translation>Viu um erro? Escreva: derazara@example.org.</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translatorcomment>The no-break space keeps the last two words together, so that the window does not leave one word alone on the second line.</translatorcomment>
        <translation>Obrigado por baixar este&#xa0;programa!</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name: its title bar in every language but English, which shows &quot;Form2&quot;, and what a screen reader says of it.</extracomment>
        <translation>Sobre o Vivaruv</translation>
    </message>
</context>
<context>
    <name>LearnerProgress</name>
    <message>
        <source>Your addition facts:</source>
        <translation>Suas contas de adição:</translation>
    </message>
    <message>
        <source>Your subtraction facts:</source>
        <translation>Suas contas de subtração:</translation>
    </message>
    <message>
        <source>Your multiplication facts:</source>
        <translation>Suas contas de multiplicação:</translation>
    </message>
    <message>
        <source>Your division facts:</source>
        <translation>Suas contas de divisão:</translation>
    </message>
</context>
<context>
    <name>LearnersWindow</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The question over the list of the class&apos;s names, before the title window.</extracomment>
        <translation>Quem vai treinar?</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that goes on with the name picked.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Learner:</source>
        <extracomment>The caption of the list of learners in the settings window&apos;s view of the kept answers.</extracomment>
        <translation>Aluno:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <extracomment>The caption of the list of problem types in the view of the kept answers.</extracomment>
        <translation>Contas:</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>What a screen reader says of the table of runs.
----------
A column of the class&apos;s table: how many runs of the problem type.</extracomment>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader says of the table of the class&apos;s learners.</extracomment>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>The button that writes the answers shown (one learner&apos;s or all) into a CSV file.</extracomment>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Delete this learner&apos;s answers…</source>
        <extracomment>The button that deletes every kept answer of the learner chosen.</extracomment>
        <translation>Apagar as respostas deste aluno…</translation>
    </message>
    <message>
        <source>Some answers could not be read:</source>
        <extracomment>Over the lines and files of kept answers that could not be read, each said below.</extracomment>
        <translation>Não foi possível ler algumas respostas:</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more.</source>
        <translation>
            <numerusform>
… e mais %n.</numerusform>
            <numerusform>
… e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first item of the list of learners: everyone&apos;s answers together.</extracomment>
        <translation>A turma toda</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class&apos;s table: the learner.</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class&apos;s table: how many answers of the problem type.</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>A column of the class&apos;s table: percent right of all those answers.</extracomment>
        <translation>% de acertos</translation>
    </message>
    <message>
        <source>Right a minute, last run</source>
        <extracomment>A column of the class&apos;s table: right answers a minute in the learner&apos;s last run of the type.</extracomment>
        <translation>Acertos por minuto, última rodada</translation>
    </message>
    <message>
        <source>Known by heart</source>
        <extracomment>A column of the class&apos;s table: how many facts of the type the learner knows by heart.</extracomment>
        <translation>Sabidas de cor</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>A column of the class&apos;s table: when the learner last practised the type.</extracomment>
        <translation>Último treino</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <extracomment>The export&apos;s file name offered: everyone&apos;s answers, or one learner&apos;s.</extracomment>
        <translation>respostas.csv</translation>
    </message>
    <message>
        <source>answers of %1.csv</source>
        <translation>respostas de %1.csv</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <extracomment>The title of the window that asks where to write the CSV file.</extracomment>
        <translation>Exportar as respostas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file the export writes, in the file window&apos;s list of kinds.</extracomment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The answers could not be written to %1: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>Não foi possível gravar as respostas em %1: %2.</translation>
    </message>
    <message>
        <source>Delete every kept answer of %1? This cannot be undone.</source>
        <extracomment>Asked before a learner&apos;s answers are deleted for good.</extracomment>
        <translation>Apagar todas as respostas guardadas de %1? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Not all the answers of %1 could be deleted from %2.</source>
        <extracomment>Some of a learner&apos;s files of answers could not be deleted: the learner, and the folder.</extracomment>
        <translation>Não foi possível apagar de %2 todas as respostas de %1.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The button that deletes a learner&apos;s answers, in the question before it.</extracomment>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Keep them</source>
        <extracomment>The button that keeps a learner&apos;s answers, in the question before deleting them.</extracomment>
        <translation>Manter</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line, before the program&apos;s name and options (&quot;Usage: vivaruv [options]&quot;).</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands for the options in &quot;Usage: vivaruv [options]&quot;.</extracomment>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading over the list of options.</extracomment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading over the list of arguments.</extracomment>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>--help: what --help-all does.</extracomment>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>Mostra as informações da versão.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option the program does not know.</extracomment>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>A mistake on the command line: options the program does not know, listed.</extracomment>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option whose value is missing.</extracomment>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: a value given to an option that takes none.</extracomment>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; for one written from left to right.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The answer box&apos;s menu (right click). &quot;&amp;&quot; marks each item&apos;s access key.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Your answers cannot be kept in %1: %2. Please tell your teacher. You can go on practising.</source>
        <extracomment>Shown once, in the drill window, when the answers cannot be written: the folder, and why. The learner goes on practising.</extracomment>
        <translation>Suas respostas não podem ser guardadas em %1: %2. Avise seu professor ou sua professora. Você pode continuar treinando.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>A file of answers that cannot be read: its name, and why.</extracomment>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 is from a newer version of Vivaruv and is left out.</source>
        <extracomment>A file of answers written by a later version of the program, which this one cannot read.</extracomment>
        <translation>%1 é de uma versão mais nova do Vivaruv e foi deixado de fora.</translation>
    </message>
    <message>
        <source>%1 is not a file of answers and is left out.</source>
        <extracomment>A file among the answers that is not one of the program&apos;s.</extracomment>
        <translation>%1 não é um arquivo de respostas e foi deixado de fora.</translation>
    </message>
    <message>
        <source>%1, line %2, is damaged and is left out.</source>
        <extracomment>A line of a file of answers that is damaged or cut short: the file and the line&apos;s number.</extracomment>
        <translation>%1, linha %2: está danificada e foi deixada de fora.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why answers cannot be kept: the folder for them cannot be made.</extracomment>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <extracomment>Why answers cannot be kept: the folder for them is not there.</extracomment>
        <translation>a pasta não existe</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Practise these again:</source>
        <extracomment>The review window&apos;s caption over the list of the problems answered wrong in the run, each with its right answer.</extracomment>
        <translation>Treine de novo estas contas:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The review window&apos;s button that checks an answer of the practice.</extracomment>
        <translation>Confira</translation>
    </message>
    <message>
        <source>Practise them</source>
        <extracomment>The review window&apos;s button that starts a practice of the missed problems, without a clock.</extracomment>
        <translation>Treinar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The review window&apos;s button that closes it.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>The review&apos;s practice after a right answer.</extracomment>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <extracomment>The review&apos;s practice after a wrong answer: the problem with its right answer, &quot;7 × 8 = 56&quot;.</extracomment>
        <translation>Quase! %1</translation>
    </message>
    <message>
        <source>Not quite: %1.</source>
        <comment>spoken</comment>
        <extracomment>What a screen reader says after a wrong answer in the review&apos;s practice: &quot;Not quite: 7 times 8 is 56.&quot;</extracomment>
        <translation>Quase! %1.</translation>
    </message>
    <message>
        <source>Still to get right: %1</source>
        <extracomment>How many problems of the practice are still to be answered right.</extracomment>
        <translation>Falta acertar: %1</translation>
    </message>
    <message>
        <source>Well done! You got every one right.</source>
        <extracomment>The end of the review&apos;s practice: every missed problem has been answered right.</extracomment>
        <translation>Muito bem! Você acertou todas.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>One missed problem with its right answer, as a screen reader says it in the list of misses that it reads when the review window opens: &quot;7 times 8 is 56.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Runs over time</source>
        <extracomment>What a screen reader says of the chart of runs; its description then sums it up.</extracomment>
        <translation>Rodadas ao longo do tempo</translation>
    </message>
    <message>
        <source>No runs yet.</source>
        <extracomment>The chart&apos;s description when there is nothing to show.</extracomment>
        <translation>Ainda não há rodadas.</translation>
    </message>
    <message>
        <source>Right answers a minute</source>
        <extracomment>The upper band of the chart of runs.</extracomment>
        <translation>Acertos por minuto</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>The lower band of the chart of runs.</extracomment>
        <translation>% de acertos</translation>
    </message>
    <message>
        <source>One run, on %1.</source>
        <extracomment>The chart&apos;s description for a screen reader, its first sentence: how many runs, from when to when (the dates, %1 and %2).</extracomment>
        <translation>Uma rodada, em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs from %1 to %2.</source>
        <translation>
            <numerusform>%n rodada de %1 a %2.</numerusform>
            <numerusform>%n rodadas de %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.</source>
        <extracomment>The chart&apos;s description, its second sentence: the fewest and most right answers a minute of the runs, and the last run&apos;s right answers a minute and percent right.</extracomment>
        <translation>Acertos por minuto: de %1 a %2; na última rodada, %3, com %4% de acertos.</translation>
    </message>
</context>
<context>
    <name>RunsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>A run&apos;s time limit in the table of runs: minutes against the clock (&quot;2 min&quot;), or a number of problems without one (&quot;20 problems&quot;).</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the table of runs: whose run it was.</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the table of runs: when it started.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>A column of the table of runs: its problem type.</extracomment>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Time or problems</source>
        <extracomment>A column of the table of runs: its time limit or number of problems.</extracomment>
        <translation>Tempo ou contas</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>A column of the table of runs: how many answers were given.</extracomment>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column of the table of runs: how many were right.</extracomment>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Right a minute</source>
        <extracomment>A column of the table of runs: right answers a minute.</extracomment>
        <translation>Acertos por minuto</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>A column of the table of runs: percent right.</extracomment>
        <translation>% de acertos</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n conta</numerusform>
            <numerusform>%n contas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>The first of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>The second of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The answers of the subtraction facts: 1-10 and &quot;3&quot; taken away give 4 − 3 … 13 − 3.
----------
The answers of the division facts: 1-10 divided by &quot;7&quot; give 7 ÷ 7 … 70 ÷ 7.</extracomment>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Numbers taken away</source>
        <extracomment>The number taken away in each subtraction fact.</extracomment>
        <translation>Número subtraído</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>The number divided by in each division fact.</extracomment>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Vivaruv: settings for teachers and parents</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Vivaruv: configurações para professores e pais</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The tab of the settings for practice: the facts and the runs.</extracomment>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The group of the settings that choose the facts a learner practises.</extracomment>
        <translation>Contas para treinar</translation>
    </message>
    <message>
        <source>Choose the numbers of the facts for a problem type. A type not chosen keeps its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, such as 7, or 2,5,10, or 1-10.</source>
        <extracomment>How the facts are chosen, above the four problem types.</extracomment>
        <translation>Escolha os números das contas de cada tipo. Um tipo não escolhido continua com as contas dos números de 1 a 10. Escreva números de 0 a 12 e intervalos, como 7, ou 2,5,10, ou 1-10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a field of the facts: the problem type and the field&apos;s caption, &quot;Multiplication: First numbers&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)</source>
        <extracomment>Whether addition and multiplication facts come either way round.</extracomment>
        <translation>Mostrar as contas de adição e de multiplicação nas duas ordens (3 × 7 e 7 × 3)</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>The group of the settings for a run of problems.</extracomment>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Up to 100 problems against the clock, in the time the learner chooses</source>
        <extracomment>A run against the clock: the learner chooses two to eight minutes for up to 100 problems.</extracomment>
        <translation>Até 100 contas contra o relógio, no tempo que o aluno escolher</translation>
    </message>
    <message>
        <source>A number of problems without a clock:</source>
        <extracomment>A run of a number of problems without a clock; the number follows.</extracomment>
        <translation>Um número de contas sem limite de tempo:</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Número de contas</translation>
    </message>
    <message>
        <source>Show the right answer after a wrong one</source>
        <extracomment>Whether a wrong answer is followed by the whole fact with its right answer.</extracomment>
        <translation>Mostrar a resposta certa depois de uma errada</translation>
    </message>
    <message>
        <source>Offer the missed problems for practice when a run ends</source>
        <extracomment>Whether the end of a run with wrong answers offers to practise those problems again.</extracomment>
        <translation>Ao fim de uma rodada, oferecer treino das contas erradas</translation>
    </message>
    <message>
        <source>no numbers are written</source>
        <extracomment>A refused value in the settings window: a field of the facts is empty.</extracomment>
        <translation>nenhum número foi escrito</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>What is wrong in the settings window: the problem type, the field&apos;s caption and why, &quot;Multiplication, Second numbers: 13 is not a number from 0 to 12.&quot;</extracomment>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <extracomment>The settings file could not be written; %1 is its name.</extracomment>
        <translation>Não foi possível salvar as configurações em %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The settings window&apos;s button that writes the settings and closes the window.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The settings window&apos;s button that closes it without writing anything.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The tab of the settings for keeping each learner&apos;s answers.</extracomment>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The tab that shows the kept answers: the grid of facts, the chart of runs, the class.</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Keep each learner&apos;s answers, to see their progress</source>
        <extracomment>Whether each learner&apos;s answers are kept, to show their progress.</extracomment>
        <translation>Guardar as respostas de cada aluno, para ver o progresso</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>The caption of the folder the answers are kept in.</extracomment>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>the user&apos;s own data folder</source>
        <extracomment>What an empty folder means.</extracomment>
        <translation>a pasta de dados do próprio usuário</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button that opens a window to choose the folder.</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Empty: each user&apos;s own data folder, private to the user. A class&apos;s folder on a file server keeps every pupil&apos;s answers together; the README tells how to set it up so that pupils cannot read each other&apos;s.</source>
        <extracomment>How a class&apos;s folder works, under the folder.</extracomment>
        <translation>Vazio: a pasta de dados de cada usuário, que só ele pode ler. Uma pasta da turma num servidor de arquivos reúne as respostas de todos os alunos; o README explica como configurá-la para que um aluno não possa ler as respostas dos outros.</translation>
    </message>
    <message>
        <source>Learners, one name a line (empty: the user logged in):</source>
        <extracomment>The caption of the names of a class&apos;s learners, one a line.</extracomment>
        <translation>Alunos, um nome por linha (vazio: o usuário conectado):</translation>
    </message>
    <message>
        <source>An answer this quick counts as known by heart:</source>
        <extracomment>The caption of the seconds within which a right answer counts as known by heart; the number follows.</extracomment>
        <translation>Uma resposta conta como sabida de cor se vier em até:</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> segundo</numerusform>
            <numerusform> segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet known come more often, and a missed fact soon again</source>
        <extracomment>Whether facts not yet known by heart come more often in a run, and a missed fact soon again.</extracomment>
        <translation>As contas ainda não sabidas de cor aparecem mais vezes, e uma conta errada volta logo</translation>
    </message>
    <message>
        <source>The folder for the answers</source>
        <extracomment>The title of the window that chooses the folder for the answers.</extracomment>
        <translation>A pasta das respostas</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A refused folder for the answers: it must be given whole, from the root or a drive.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source> second</source>
        <extracomment>The unit after the number of seconds, with the blank before it: &quot; second&quot; after 1. Translate the plural forms by the number.</extracomment>
        <translation> segundo</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>&quot;%1&quot; is not a list of numbers and ranges such as &quot;2,5,10&quot; or &quot;1-10&quot;</source>
        <extracomment>A refused value of the settings. %1 is what was written, such as &quot;1..10&quot;.</extracomment>
        <translation>“%1” não é uma lista de números e intervalos como “2,5,10” ou “1-10”</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <extracomment>A refused value of the settings: a number beyond what a list may hold.</extracomment>
        <translation>%1 não é um número de %2 a %3</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <extracomment>A refused value of the settings: a range such as &quot;10-1&quot; that runs downwards.</extracomment>
        <translation>o intervalo %1 vai do maior para o menor</translation>
    </message>
    <message>
        <source>a divisor of 0 is not allowed</source>
        <extracomment>A refused value of the settings: no problem may divide by 0.</extracomment>
        <translation>não se pode dividir por 0</translation>
    </message>
    <message>
        <source>not two lists of numbers separated by a blank, such as &quot;7 1-10&quot;</source>
        <extracomment>A refused value of the settings: a fact needs two lists of numbers, such as &quot;7 1-10&quot;.</extracomment>
        <translation>devem ser duas listas de números separadas por um espaço, como “7 1-10”</translation>
    </message>
    <message>
        <source>not true or false</source>
        <extracomment>A refused value of the settings: a yes-or-no setting holds another word.</extracomment>
        <translation>deve ser “true” ou “false”</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <extracomment>A refused value of the settings: a setting that takes a whole number holds something else.</extracomment>
        <translation>deve ser um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>not a full path to a folder</source>
        <extracomment>A refused value of the settings: the folder for the records must be given whole.</extracomment>
        <translation>deve ser o caminho completo de uma pasta</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>A settings file that is there but cannot be read.</extracomment>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>not a setting of this program</source>
        <extracomment>A refused line of the settings: a key the program does not know.</extracomment>
        <translation>não é uma configuração deste programa</translation>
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
