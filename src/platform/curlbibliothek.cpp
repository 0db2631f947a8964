#include "platform/curlbibliothek.h"

#include "platform/spaetbibliothek.h"

#include <mutex>

const Curl* curlLaden()
{
    static Curl curl;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        Spaetbibliothek bibliothek(QStringLiteral("curl"), 4);
        bibliothek.holen(curl.global_init, "curl_global_init");
        bibliothek.holen(curl.easy_init, "curl_easy_init");
        bibliothek.holen(curl.easy_setopt, "curl_easy_setopt");
        bibliothek.holen(curl.easy_perform, "curl_easy_perform");
        bibliothek.holen(curl.easy_getinfo, "curl_easy_getinfo");
        bibliothek.holen(curl.easy_cleanup, "curl_easy_cleanup");
        bibliothek.holen(curl.easy_strerror, "curl_easy_strerror");
        bibliothek.holen(curl.slist_append, "curl_slist_append");
        bibliothek.holen(curl.slist_free_all, "curl_slist_free_all");
        if (curl.da() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            curl = Curl();
    });
    return curl.da() ? &curl : nullptr;
}
