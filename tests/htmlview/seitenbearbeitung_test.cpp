/*
 * Checks the two steps behind editing a page. Bearbeiten_planen turns an address, a group folder,
 * the edition and an existence callback into a kind and a list of files, and Bearbeitung_loeschen
 * removes files from such a list. The table test answers the callback from a fixed set of paths.
 * The second test builds two group folders in a temporary directory, runs plan and deletion one
 * after the other and looks at what is left.
 */
#include "htmlview/seitenbearbeitung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Art = Bearbeitungsplan::Art;

const QString gruppe = "/s/bt/carab";

// Existence callback for the table, exact and case-sensitive. The frame parts (body_, header_) are
// not in the set, yet the expected lists name them, so a plan lists them without asking whether
// they exist.
bool da(const QString& pfad)
{
    static const QSet<QString> dateien = {"/s/bt/carab/texte/carabus.htm", "/s/bt/carab/ascii/nebria.txt",
                                          "/s/bt/carab/texte/amara.txt", "/s/bt/andere/texte/x.htm"};
    return dateien.contains(pfad);
}

struct Fall
{
    bool englisch;
    const char* adresse;
    Art art;
    // Compared as a whole list, so the order counts: page, body part, header part.
    QStringList loeschen;
};

QStringList teile(const QString& name)
{
    return {gruppe + "/texte/" + name, gruppe + "/tabellen/body_" + name, gruppe + "/tabellen/header_" + name};
}

} // namespace

TEST(Seitenbearbeitung, Plan)
{
    // The first row spells out its three paths and the second gets the same ones from teile(),
    // which ties the helper to literal values. An anchor such as "#anKer12" must not show up in a
    // path.
    const Fall faelle[] = {
        {false, "file:///s/bt/carab/texte/carabus.htm#anKer12", Art::Umschalten,
         {"/s/bt/carab/texte/carabus.htm", "/s/bt/carab/tabellen/body_carabus.htm",
          "/s/bt/carab/tabellen/header_carabus.htm"}},
        {false, "/s/bt/carab/texte/carabus.htm", Art::Umschalten, teile("carabus.htm")},
        // A missing local page: nothing to delete, the switch still happens.
        {false, "file:///s/bt/carab/texte/fehlt.htm", Art::Umschalten, {}},
        // Another group's page is not deleted.
        {false, "file:///s/bt/andere/texte/x.htm", Art::Umschalten, {}},
        // "texte" must be the page's whole folder name.
        {false, "file:///s/bt/carab/kontexte/carabus.htm", Art::KeineBestimmungsdatei, {}},
        {false, "file:///s/bt/texte.de/carab/carabus.htm", Art::KeineBestimmungsdatei, {}},
        {false, "http://texte.host.de/bt/carab/x.htm", Art::KeineBestimmungsdatei, {}},
        {false, "file:///s/bt/carab/ascii/nebria.txt", Art::KeineBestimmungsdatei, {}},
        // A server page whose raw text is here deletes the local page of its name.
        {false, "http://www.host.de/bt/carab/texte/nebria.htm#anKer3", Art::Umschalten, teile("nebria.htm")},
        {false, "http://www.host.de/bt/carab/texte/fremd.htm", Art::NichtLokal, {}},
        // The English edition keeps raw texts in "texte" and deletes nothing for a server page.
        {true, "http://www.host.de/bt/carab/texte/amara.htm", Art::Umschalten, {}},
        {true, "http://www.host.de/bt/carab/texte/nebria.htm", Art::NichtLokal, {}},
        {true, "file:///s/bt/carab/texte/carabus.htm", Art::Umschalten, teile("carabus.htm")},
    };
    for (const Fall& f : faelle) {
        // The checks below do not stop the loop, so the address tells which row failed.
        SCOPED_TRACE(f.adresse);
        const Bearbeitungsplan plan = Bearbeiten_planen(f.adresse, gruppe, f.englisch, da);
        EXPECT_EQ(plan.art, f.art);
        EXPECT_EQ(plan.loeschen, f.loeschen);
    }
}

TEST(Seitenbearbeitung, LoeschtNurInDerGruppe)
{
    QTemporaryDir basis;
    QDir b(basis.path());
    for (const char* ordner : {"carab/texte", "carab/tabellen", "carab/ascii", "andere/texte"})
        ASSERT_TRUE(b.mkpath(ordner));
    // Creates an empty file; the QFile closes it on leaving the lambda.
    const auto anlegen = [&](const QString& rel) {
        QFile f(b.filePath(rel));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    };
    for (const char* datei : {"carab/texte/x.htm", "carab/tabellen/body_x.htm", "carab/tabellen/header_x.htm",
                              "andere/texte/y.htm", "carab/ascii/x.txt", "carab/texte/fremd.htm"})
        anlegen(datei);
    // A link inside the group's folder that points outside of it.
    ASSERT_TRUE(QFile::remove(b.filePath("carab/texte/fremd.htm")));
    // QFile::link does not overwrite an existing file, so the plain one had to go first.
    ASSERT_TRUE(QFile::link(b.filePath("andere/texte/y.htm"), b.filePath("carab/texte/fremd.htm")));

    const QString gruppenordner = b.filePath("carab");
    const Bearbeitungsplan fremd = Bearbeiten_planen(QUrl::fromLocalFile(b.filePath("andere/texte/y.htm")).toString(),
                                                     gruppenordner, false,
                                                     [](const QString& p) { return QFileInfo(p).isFile(); });
    ASSERT_EQ(fremd.art, Art::Umschalten);
    // The deletion has to check each path itself, whatever the plan says. The added paths are the
    // link, a raw text that lies in the group but is no page or frame part, and a path that begins
    // with the group folder yet resolves to andere/texte/y.htm.
    Bearbeitung_loeschen(fremd.loeschen + QStringList{b.filePath("carab/texte/fremd.htm"),
                                                      b.filePath("carab/ascii/x.txt"),
                                                      b.filePath("carab/texte/../../andere/texte/y.htm")},
                         gruppenordner);
    // Both the link and the dotted path lead to this file. Whether the link itself remains is not
    // checked.
    EXPECT_TRUE(QFileInfo::exists(b.filePath("andere/texte/y.htm")));
    EXPECT_TRUE(QFileInfo::exists(b.filePath("carab/ascii/x.txt")));

    // A plain path with an anchor: the page is found and deleted only if "#anKer2" is cut off
    // first.
    const Bearbeitungsplan eigen = Bearbeiten_planen(b.filePath("carab/texte/x.htm#anKer2"), gruppenordner, false,
                                                     [](const QString& p) { return QFileInfo(p).isFile(); });
    Bearbeitung_loeschen(eigen.loeschen, gruppenordner);
    EXPECT_FALSE(QFileInfo::exists(b.filePath("carab/texte/x.htm")));
    EXPECT_FALSE(QFileInfo::exists(b.filePath("carab/tabellen/body_x.htm")));
    EXPECT_FALSE(QFileInfo::exists(b.filePath("carab/tabellen/header_x.htm")));
    EXPECT_TRUE(QFileInfo::exists(b.filePath("andere/texte/y.htm")));
}
