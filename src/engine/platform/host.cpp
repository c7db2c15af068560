/*
 * Answers questions about the machine from the environment, the kernel and SDL, and hands
 * addresses to the desktop's opener.
 */
#include "engine/platform/host.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace Engine::Host {

namespace {

bool LeadsOutside(const ifaddrs& link) {
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

bool IsModem(std::string_view linkName) {
    // Matches names such as "wwan0"; "wlan0" has a single w and does not match.
    return linkName.starts_with("ww") || linkName.starts_with("rmnet");
}

int ProcessorMegahertz() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
    return 0;
}

}

std::string Locale() {
    // In POSIX order of precedence; a variable that is set but empty is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

Reachability ProbeNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);

    // std::max goes by the declared order of Reachability's values, so reordering them would
    // change which link wins.
    auto best = Reachability::NotReachable;
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if (LeadsOutside(*link))
            best = std::max(best, IsModem(link->ifa_name) ? Reachability::CarrierData : Reachability::LocalAreaNetwork);
    return best;
}

Hardware DescribeHardware() {
    utsname system{};
    uname(&system);
    return {.processorCount = SDL_GetCPUCount(),
            .processorMegahertz = ProcessorMegahertz(),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

void OpenUrl(const std::string& url) {
    // An opener may last as long as the browser does, so it is never waited for, only collected by a later call.
    static std::vector<pid_t> openers;
    // waitpid answers 0 while the opener still runs. Its number, once it has ended, or -1 takes it
    // off the list; uncollected, it would stay behind as a zombie.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open", argument = url;
    // No shell reads these, so characters such as & in the address reach the opener unchanged. The
    // list must end in a null pointer.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number itself rather than setting errno.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ))
        Log::Warning("Cannot open '{}' with {}: {}", url, program, std::strerror(error));
    else
        openers.push_back(opener);
}

}
