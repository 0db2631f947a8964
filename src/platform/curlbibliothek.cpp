#include "platform/curlbibliothek.h"

#include <QLibrary>

#include <mutex>
#include <type_traits>

const Curl* curlLaden()
{
    static Curl curl;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        QLibrary bibliothek(QStringLiteral("curl"), 4);
        if (!bibliothek.load())
            return;   // stays loaded for the program's life: QLibrary does not unload it
        const auto holen = [&](auto& zeiger, const char* name) {
            zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(bibliothek.resolve(name));
        };
        holen(curl.global_init, "curl_global_init");
        holen(curl.easy_init, "curl_easy_init");
        holen(curl.easy_setopt, "curl_easy_setopt");
        holen(curl.easy_perform, "curl_easy_perform");
        holen(curl.easy_getinfo, "curl_easy_getinfo");
        holen(curl.easy_cleanup, "curl_easy_cleanup");
        holen(curl.easy_strerror, "curl_easy_strerror");
        holen(curl.slist_append, "curl_slist_append");
        holen(curl.slist_free_all, "curl_slist_free_all");
        if (curl.da() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            curl = Curl();
    });
    return curl.da() ? &curl : nullptr;
}
