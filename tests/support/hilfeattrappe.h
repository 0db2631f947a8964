#pragma once

#include "platform/hilfe.h"

#include <QFile>
#include <QStringList>

// Notes the help pages asked for instead of opening a browser; installed for
// its lifetime. A page counts as shown when the program's resources hold it.
struct Hilfeattrappe : Hilfe
{
    Hilfeattrappe() { Hilfe::setzen(this); }
    ~Hilfeattrappe() override { Hilfe::setzen(nullptr); }
    Hilfeattrappe(const Hilfeattrappe&) = delete;
    Hilfeattrappe& operator=(const Hilfeattrappe&) = delete;

    bool zeigen(const QString& seite) override
    {
        seiten << seite;
        return QFile::exists(QStringLiteral(":/hilfe/") + seite);
    }

    QStringList seiten;
};
