#pragma once

#include "editions/edition.h"
#include "editions/uebersetzung.h"

#include <QCoreApplication>
#include <QTranslator>

// The English program for the lifetime of the object: its edition and its
// wordings; afterwards the German program again, also when a test fails
// half-way.
struct EnglischeAusgabe
{
    EnglischeAusgabe()
    {
        Edition::setzen(Edition::Sprache::Englisch);
        Uebersetzung_installieren(*QCoreApplication::instance());
    }
    ~EnglischeAusgabe()
    {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
        Edition::setzen(Edition::Sprache::Deutsch);
    }
    EnglischeAusgabe(const EnglischeAusgabe&) = delete;
    EnglischeAusgabe& operator=(const EnglischeAusgabe&) = delete;
};
