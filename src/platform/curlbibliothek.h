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
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_fdset) multi_fdset = nullptr;
    decltype(&::curl_multi_timeout) multi_timeout = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;

    bool da() const
    {
        return global_init && easy_init && easy_setopt && easy_perform && easy_getinfo && easy_cleanup
            && easy_strerror && slist_append && slist_free_all && multi_init && multi_add_handle
            && multi_remove_handle && multi_perform && multi_fdset && multi_timeout && multi_poll
            && multi_info_read && multi_cleanup;
    }
};

// Loaded and set up once, on whichever thread transfers first; null when the
// library is missing.
const Curl* curlLaden();
