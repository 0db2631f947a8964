/*
 * Checks the raw text and the block count first, as assertions that end the comparison, then walks
 * both documents block by block and fragment by fragment with expectations that report a
 * difference and carry on.
 */
#include "support/dokumentvergleich.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

// Control and non-ASCII characters by their code, so a difference shows.
std::string lesbar(const QString& text)
{
    QString r;
    // "é" becomes "<e9>", and the separator between two paragraphs "<2029>".
    for (QChar c : text)
        r += c.unicode() < 0x20 || c.unicode() > 0x7e ? QStringLiteral("<%1>").arg(c.unicode(), 0, 16)
                                                      : QString(c);
    return r.toStdString();
}

} // namespace

void Dokumente_gleich(const QTextDocument& soll, const QTextDocument& ist)
{
    ASSERT_EQ(lesbar(soll.toRawText()), lesbar(ist.toRawText()));
    ASSERT_EQ(soll.blockCount(), ist.blockCount());
    // Testing `a` alone is enough: the block counts are equal here, so `b` runs out at the same
    // step.
    for (QTextBlock a = soll.begin(), b = ist.begin(); a.isValid(); a = a.next(), b = b.next()) {
        EXPECT_EQ(a.blockFormat().properties(), b.blockFormat().properties()) << "paragraph " << a.blockNumber();
        EXPECT_EQ(a.charFormat().properties(), b.charFormat().properties()) << "paragraph " << a.blockNumber();
        QTextBlock::iterator i = a.begin();
        QTextBlock::iterator j = b.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            EXPECT_EQ(lesbar(i.fragment().text()), lesbar(j.fragment().text()))
                << "paragraph " << a.blockNumber();
            EXPECT_EQ(i.fragment().charFormat().properties(), j.fragment().charFormat().properties())
                << "paragraph " << a.blockNumber() << " '" << lesbar(i.fragment().text()) << "'";
        }
        // The inner loop stops at the shorter paragraph; surplus fragments on either side show up
        // only here.
        EXPECT_TRUE(i.atEnd() && j.atEnd()) << "paragraph " << a.blockNumber();
    }
}
