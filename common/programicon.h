// The program's icon: a window seen in perspective.
#pragma once

class QIcon;

QIcon programIcon();
