// The folder pane the open dialogs share: the tree and the list show one
// folder, a missing folder moves neither, and the dialog's own step runs
// once after each filling with the list already filled.
#include "settings/ordnerbereich.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class OrdnerbereichTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        for (const char* name : {"a/Moor.TXT", "a/heide.txt", "a/bild.jpg", "b/wald.txt"}) {
            const QString pfad = tmp.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
    }

    QStringList eintraege() const
    {
        QStringList namen;
        for (int i = 0; i < bereich.filLoadList()->count(); ++i)
            namen << bereich.filLoadList()->item(i)->text();
        return namen;
    }

    QString ordnerImBaum() const
    {
        const auto* modell = static_cast<QFileSystemModel*>(bereich.dirLoadList()->model());
        return modell->filePath(bereich.dirLoadList()->currentIndex());
    }

    QTemporaryDir tmp;
    QWidget seite;
    // What the list held each time the dialog's step ran.
    QList<int> gesehen;
    Ordnerbereich bereich{&seite,
                          [](int position) { return position == 0 ? QStringLiteral("*.txt") : QStringLiteral("*.*"); },
                          [this] { gesehen << bereich.filLoadList()->count(); }};
};

TEST_F(OrdnerbereichTest, ZeigtOrdnerMitMaskeUndRuftDenSchrittEinmal)
{
    bereich.maskeVorgeben(QStringLiteral("*.txt"));
    EXPECT_TRUE(gesehen.isEmpty());
    ASSERT_TRUE(bereich.ordnerZeigen(tmp.filePath(QStringLiteral("a"))));
    EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("heide.txt"), QStringLiteral("Moor.TXT")}));
    EXPECT_EQ(ordnerImBaum(), tmp.filePath(QStringLiteral("a")));
    // Setting the tree is no choice of the user's: one filling, not two.
    EXPECT_EQ(gesehen, QList<int>{2});

    bereich.maskeAnwenden(QStringLiteral("*.jpg"));
    EXPECT_EQ(eintraege(), QStringList{QStringLiteral("bild.jpg")});
    EXPECT_EQ(gesehen, (QList<int>{2, 1}));
}

TEST_F(OrdnerbereichTest, FehlenderOrdnerLaesstBaumUndListeStehen)
{
    ASSERT_TRUE(bereich.ordnerZeigen(tmp.filePath(QStringLiteral("b"))));
    const QString datei = tmp.filePath(QStringLiteral("a/heide.txt"));
    for (const QString& kein : {tmp.filePath(QStringLiteral("fehlt")), datei}) {
        EXPECT_FALSE(bereich.ordnerZeigen(kein)) << kein.toStdString();
        EXPECT_EQ(bereich.dateien().Path(), tmp.filePath(QStringLiteral("b")));
        EXPECT_EQ(ordnerImBaum(), tmp.filePath(QStringLiteral("b")));
        EXPECT_EQ(eintraege(), QStringList{QStringLiteral("wald.txt")});
    }
    EXPECT_EQ(gesehen, QList<int>{1});
}

TEST_F(OrdnerbereichTest, WahlImBaumFuelltDieListe)
{
    ASSERT_TRUE(bereich.ordnerZeigen(tmp.filePath(QStringLiteral("b"))));
    const auto* modell = static_cast<QFileSystemModel*>(bereich.dirLoadList()->model());
    bereich.dirLoadList()->setCurrentIndex(modell->index(tmp.filePath(QStringLiteral("a"))));
    EXPECT_EQ(bereich.dateien().Path(), tmp.filePath(QStringLiteral("a")));
    EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("bild.jpg"), QStringLiteral("heide.txt"),
                                        QStringLiteral("Moor.TXT")}));
    EXPECT_EQ(gesehen, (QList<int>{1, 3}));
}

// The tree reads the folders on the way to the one shown after it was
// shown, and many of them sort above it: once read, the folder shown is
// still in sight, not pushed below the tree's edge.
TEST_F(OrdnerbereichTest, GezeigterOrdnerBleibtInSichtWennDerBaumLiest)
{
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("z/ziel")));
    const QString ziel = tmp.filePath(QStringLiteral("z/ziel"));
    bereich.dirLoadList()->setFixedSize(200, 160);
    seite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    ASSERT_TRUE(bereich.ordnerZeigen(ziel));

    // Read: every folder from the root down to the shown one's parent holds
    // its folders in the model.
    const auto* modell = static_cast<QFileSystemModel*>(bereich.dirLoadList()->model());
    const auto gelesen = [&] {
        for (QDir weg(tmp.filePath(QStringLiteral("z")));; weg.cdUp()) {
            if (modell->rowCount(modell->index(weg.absolutePath()))
                < weg.entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size())
                return false;
            if (weg.isRoot())
                return true;
        }
    };
    ASSERT_TRUE(QTest::qWaitFor(gelesen, 20000));
    // The tree scrolls the shown folder into sight once it has read them.
    QTreeView* baum = bereich.dirLoadList();
    const auto inSicht = [baum] { return baum->viewport()->rect().contains(baum->visualRect(baum->currentIndex())); };
    EXPECT_TRUE(QTest::qWaitFor(inSicht, 20000))
        << "row at " << baum->visualRect(baum->currentIndex()).y() << " in a tree " << baum->viewport()->height()
        << " high";
    EXPECT_EQ(ordnerImBaum(), ziel);
}

// The mask box lists under its entry's mask, chosen or typed, or under a
// mask typed in; a space changes nothing.
TEST_F(OrdnerbereichTest, MaskeNachEintragOderGetippt)
{
    bereich.cboFileMask()->addItems({QStringLiteral("Texte"), QStringLiteral("Alle")});
    bereich.maskeVorgeben(QStringLiteral("*.txt"));
    ASSERT_TRUE(bereich.ordnerZeigen(tmp.filePath(QStringLiteral("a"))));
    emit bereich.cboFileMask()->activated(1);
    EXPECT_EQ(eintraege().size(), 3);

    bereich.cboFileMask()->setEditText(QStringLiteral("*.jpg"));
    QTest::keyClick(bereich.cboFileMask(), Qt::Key_Return);
    EXPECT_EQ(eintraege(), QStringList{QStringLiteral("bild.jpg")});
    bereich.cboFileMask()->setEditText(QStringLiteral("Texte"));
    QTest::keyClick(bereich.cboFileMask(), Qt::Key_Enter);
    EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("heide.txt"), QStringLiteral("Moor.TXT")}));

    QTest::keyClick(bereich.cboFileMask(), Qt::Key_Space);
    EXPECT_EQ(bereich.cboFileMask()->currentText().toStdString(), "Texte");
    EXPECT_EQ(bereich.dateien().Pattern(), QStringLiteral("*.txt"));
    EXPECT_EQ(gesehen, (QList<int>{2, 3, 1, 2}));
}

} // namespace
