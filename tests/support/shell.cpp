#include "support/shell.h"

#include "engine/platform/files.h"

#include <cstdlib>
#include <fmt/format.h>
#include <sys/wait.h>

namespace Testing {

namespace {

// The server takes a free display itself, so that screens started side by side never ask for the same one, as
// looking for a free number first and then taking it can.
constexpr const char* onScreen = R"sh(on_screen() {
    local options=$1 status=0
    shift
    rm -f .display
    Xvfb -displayfd 3 -nolisten tcp $options 3>.display 2>/dev/null &
    local server=$!
    while [ ! -s .display ] && kill -0 $server 2>/dev/null; do sleep 0.05; done
    if [ ! -s .display ]; then echo "on_screen: the screen did not start" >&2; return 1; fi
    DISPLAY=:$(cat .display) "$@" || status=$?
    kill $server 2>/dev/null
    wait $server 2>/dev/null || true
    return $status
}
)sh";

}

Outcome Shell(const std::string& script) {
    using Engine::Files;
    const auto folder = Files::cacheFolder();
    Files::Write(folder / "script", onScreen + script);
    const std::string line = fmt::format("cd '{}' && PATH='{}':$PATH bash script >output 2>&1", folder.string(),
                                         Files::programFolder().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), Files::Read(folder / "output")};
}

}
