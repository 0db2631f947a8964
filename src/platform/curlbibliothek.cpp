/*
 * Loads the curl library at run time and fills one table of its functions that the whole process
 * shares. The first curlLaden() call looks the functions up and initialises the library; later
 * calls get the same table, or null again after a failure.
 */
#include "platform/curlbibliothek.h"

#include "platform/spaetbibliothek.h"

#include <mutex>

const Curl* curlLaden()
{
    static Curl curl;
    static std::once_flag einmal;
    // Threads that arrive during the first call wait here until it is done, so none sees a
    // half-filled table.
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
        bibliothek.holen(curl.multi_init, "curl_multi_init");
        bibliothek.holen(curl.multi_add_handle, "curl_multi_add_handle");
        bibliothek.holen(curl.multi_remove_handle, "curl_multi_remove_handle");
        bibliothek.holen(curl.multi_perform, "curl_multi_perform");
        bibliothek.holen(curl.multi_fdset, "curl_multi_fdset");
        bibliothek.holen(curl.multi_timeout, "curl_multi_timeout");
        bibliothek.holen(curl.multi_poll, "curl_multi_poll");
        bibliothek.holen(curl.multi_info_read, "curl_multi_info_read");
        bibliothek.holen(curl.multi_cleanup, "curl_multi_cleanup");
        // da() is asked first because global_init is itself one of the looked-up pointers. When
        // initialising fails, the table goes back to its default state.
        if (curl.da() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            curl = Curl();
    });
    return curl.da() ? &curl : nullptr;
}
