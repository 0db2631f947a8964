#pragma once

#include <curl/curl.h>

// libcurl and the many libraries it pulls in are loaded at the first
// transfer, not at start-up: the program links none of them. Only the
// transfer layer (HTTP downloads and FTP sessions) uses this.
struct Curl
{
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;

    bool da() const
    {
        return global_init && easy_init && easy_setopt && easy_perform && easy_getinfo && easy_cleanup
            && easy_strerror && slist_append && slist_free_all;
    }
};

// Loaded and set up once, on whichever thread transfers first; null when the
// library is missing.
const Curl* curlLaden();
