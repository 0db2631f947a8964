#pragma once

#include "ablauf/umgebung/ablaufmain.h"
#include "ablauf/umgebung/programmlauf.h"
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A user's task in the assembled program: the fixture starts from a fresh
// copy of the sample group in the edition `ausgabe()` names; the program's
// questions are answered by the script `dialoge`.
class Aufgabenbasis : public ::testing::Test
{
protected:
    virtual Edition::Sprache ausgabe() const = 0;
    // The sample group the task starts from.
    virtual Programmlauf::Gruppe gruppe() const { return Programmlauf::Gruppe::Aufgaben; }

    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel, gruppe());
        dialoge.emplace();
    }
    void TearDown() override
    {
        lauf.reset();
        dialoge.reset();
    }

    bool englisch() const { return ausgabe() == Edition::Sprache::Englisch; }
    // The edition's wording of a text.
    QString wort(const char* deutsch, const char* englisch) const
    {
        return QString::fromUtf8(this->englisch() ? englisch : deutsch);
    }
    // A key file's path in the group tree, as the tree pictures name it.
    QString baumpfad(const QString& name) const
    {
        return QStringLiteral("carab/%1/").arg(englisch() ? QStringLiteral("texte") : QStringLiteral("ascii")) + name;
    }

    std::unique_ptr<Programmlauf> lauf;
    std::optional<SkriptDialoge> dialoge;
};

// A task in each edition.
class Aufgabe : public Aufgabenbasis, public ::testing::WithParamInterface<Edition::Sprache>
{
protected:
    Edition::Sprache ausgabe() const override { return GetParam(); }
};

inline std::string Ausgabename(Edition::Sprache sprache)
{
    return sprache == Edition::Sprache::Englisch ? "Englisch" : "Deutsch";
}

#define AUFGABE_IN_BEIDEN_AUSGABEN(Klasse)                                                               \
    INSTANTIATE_TEST_SUITE_P(Ausgaben, Klasse,                                                           \
                             ::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),   \
                             [](const auto& info) { return Ausgabename(info.param); })

// The tasks of `Klasse` run on one screen of `breite` × `hoehe` pixels.
#define AUFGABE_AUF_BILDSCHIRM(Klasse, breite, hoehe) \
    [[maybe_unused]] const bool Klasse##_bildschirm = Bildschirm_der_Aufgabe(#Klasse, QSize(breite, hoehe))
