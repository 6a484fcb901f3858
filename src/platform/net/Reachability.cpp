/*
 * Walks the system's list of network interfaces, looking for a running one that has an IPv4 or
 * IPv6 address.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one demands that IFF_RUNNING is set and
        // IFF_LOOPBACK is not.
        const bool connected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        reachable |= connected && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(first);
    return reachable;
}
