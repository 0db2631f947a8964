/*
 * Checks the rule that turns the system's reachability into online or offline and a kind of
 * connection, first value by value, then against the state of the machine that runs the tests.
 */
#include "platform/verbindung.h"

#include <gtest/gtest.h>

TEST(Verbindung, NurEinInternetanschlussZaehltAlsOnline)
{
    using R = QNetworkInformation::Reachability;
    struct Fall { R r; bool online; int art; };
    // Site and Local mean a network without a known way to the internet, so both count as offline,
    // and so does Unknown.
    const Fall faelle[] = {{R::Online, true, Verbindung::standleitung},
                           {R::Site, false, Verbindung::keine},
                           {R::Local, false, Verbindung::keine},
                           {R::Disconnected, false, Verbindung::keine},
                           {R::Unknown, false, Verbindung::keine}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Verbindung::online(f.r), f.online) << static_cast<int>(f.r);
        EXPECT_EQ(Verbindung::art(f.r), f.art) << static_cast<int>(f.r);
    }
    EXPECT_FALSE(Verbindung::modem());
}

TEST(Verbindung, SystemzustandPasstZurRegel)
{
    // Whatever this machine reports, the answer follows the rule above and
    // comes without waiting.
    const QNetworkInformation::Reachability r = Verbindung::erreichbarkeit();
    EXPECT_EQ(Verbindung::online(), Verbindung::online(r));
}
