#include "programicon.h"

#include <QIcon>

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/vivaruv-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icon/vivaruv-32.png"), QSize(32, 32));
    return icon;
}
