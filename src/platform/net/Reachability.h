#pragma once

// Whether some network interface other than the loopback is up and has an address. It sends nothing.
bool IsNetworkReachable();
