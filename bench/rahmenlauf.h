#pragma once

// Runs a benchmark program's benchmarks inside a shown frame window, as the
// user meets the commands: offscreen, with settings, cache and runtime
// folders of its own, and a base folder holding the group folder
// "bt/carab/ascii". While they run, `ordner` holds the base folder and `mdi`
// the frame; afterwards every key window is closed and the tables emptied.

#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/dialoge.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

// Makes the group "carab" of the base folder `ordner` the current one, with
// its folders for pictures, pages, frame parts and key texts.
inline void Gruppe_einrichten(const QTemporaryDir& ordner)
{
    Einstellungen.Stammverzeichnis = ordner.path() + QStringLiteral("/bt/");
    Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
    for (const char* unter : {"bilder", "texte", "tabellen", "ascii"})
        QDir().mkpath(ordner.path() + QStringLiteral("/bt/carab/") + QLatin1String(unter));
}

inline int Im_Rahmen_laufen(int argc, char** argv, Dialoge& dialoge, std::unique_ptr<QTemporaryDir>& ordner,
                            frmMDI*& mdi)
{
    auto privat = std::make_unique<QTemporaryDir>();
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME"}) {
        const QString pfad = privat->path() + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(pfad);
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ::setenv(name, pfad.toLocal8Bit().constData(), 1);
    }
    QApplication app(argc, argv);
    Edition::setzen(Edition::Sprache::Deutsch);
    Einstellungsdatei_festlegen();
    Dialoge::setzen(&dialoge);
    ordner = std::make_unique<QTemporaryDir>();
    QDir().mkpath(ordner->path() + QStringLiteral("/bt/carab/ascii"));
    {
        frmMDI rahmen;
        rahmen.resize(1200, 800);
        rahmen.show();
        QApplication::processEvents();
        mdi = &rahmen;

        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        rahmen.mdiBereich()->closeAllSubWindows();
        QApplication::processEvents();
        mdi = nullptr;
    }
    Texttabelle::programm().leeren();
    Albumtabelle::programm().leeren();
    ordner.reset();
    return 0;
}
