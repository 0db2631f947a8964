// The program's style gives the frame window's standard pictures without
// making Qt load its image-format plugins, and gives the same pictures as the
// platform's style.
#include "mainwindow/programmstil.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

bool bildformatmoduleGeladen()
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("/imageformats/");
}

// The pictures the frame window shows at start-up: its toolbar's and its
// status bar's.
const QStyle::StandardPixmap kStartbilder[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_FileDialogContentsView,
                                               QStyle::SP_ComputerIcon, QStyle::SP_DriveNetIcon,
                                               QStyle::SP_DirLinkIcon, QStyle::SP_DriveCDIcon,
                                               QStyle::SP_FileIcon};

} // namespace

TEST(Programmstil, StandardbilderOhneBildformatModuleUndWieDieDesPlattformstils)
{
    if (!QIcon::themeName().isEmpty())
        GTEST_SKIP() << "an icon theme supplies the pictures";
    // Test programs run each test alone; run together, an earlier test may
    // have loaded the plugins already.
    if (bildformatmoduleGeladen())
        GTEST_SKIP() << "an earlier test of this run loaded the image-format plugins";

    const std::unique_ptr<QStyle> stil(Programmstil_anlegen());
    QList<QImage> eigene;
    for (const QStyle::StandardPixmap art : kStartbilder) {
        const QIcon bild = stil->standardIcon(art);
        for (int groesse : {16, 24, 32})
            eigene.append(bild.pixmap(groesse, groesse).toImage());
    }
    EXPECT_FALSE(bildformatmoduleGeladen());

    const std::unique_ptr<QStyle> plattform(QStyleFactory::create(QApplication::style()->name()));
    qsizetype i = 0;
    for (const QStyle::StandardPixmap art : kStartbilder) {
        const QIcon bild = plattform->standardIcon(art);
        for (int groesse : {16, 24, 32}) {
            const QImage erwartet = bild.pixmap(groesse, groesse).toImage();
            ASSERT_FALSE(erwartet.isNull()) << art;
            EXPECT_EQ(eigene.at(i++), erwartet) << "picture " << art << " at " << groesse;
        }
    }
}
