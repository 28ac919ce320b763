/*
 * Reaches libcurl through a table of function pointers looked up at run time, so the web client
 * can report a missing library as a failed request. get() gives SharedLibrary the file name and
 * bindAll(), which ties each pointer to its exported name.
 */
#include "engine/net/CurlLibrary.hpp"

#include "engine/device/SharedLibrary.hpp"

namespace eng {
namespace {
// A function added to the table needs its line here, and the name must match the declaration its
// pointer type is taken from.
void bindAll(SharedLibrary& file, CurlLibrary& l) {
    file.bind(l.globalInit, "curl_global_init");
    file.bind(l.easyInit, "curl_easy_init");
    file.bind(l.easySetopt, "curl_easy_setopt");
    file.bind(l.easyGetinfo, "curl_easy_getinfo");
    file.bind(l.easyCleanup, "curl_easy_cleanup");
    file.bind(l.easyStrerror, "curl_easy_strerror");
    file.bind(l.slistAppend, "curl_slist_append");
    file.bind(l.slistFreeAll, "curl_slist_free_all");
    file.bind(l.multiInit, "curl_multi_init");
    file.bind(l.multiCleanup, "curl_multi_cleanup");
    file.bind(l.multiAddHandle, "curl_multi_add_handle");
    file.bind(l.multiRemoveHandle, "curl_multi_remove_handle");
    file.bind(l.multiPerform, "curl_multi_perform");
    file.bind(l.multiPoll, "curl_multi_poll");
    file.bind(l.multiInfoRead, "curl_multi_info_read");
}
} // namespace

const CurlLibrary* CurlLibrary::get() {
    return SharedLibrary::table<CurlLibrary>("libcurl.so.4", "network", bindAll);
}

} // namespace eng
