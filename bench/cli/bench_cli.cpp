// Starts gsmprog-cli again and again for each file command and prints the median and the 90th
// percentile of the whole process's time, from the start to the end of its wait.
//   bench_cli [RUNS] [PROGRAM]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Runs the program with its output thrown away; returns the exit code, -1 when it did not run.
int runOnce(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(q * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const std::string program = argc > 2 ? argv[2] : GSMPROG_CLI;

    char folder[] = "/tmp/gsmprog-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = folder;
    const std::string standard = dir + "/standard.cnt";
    const std::string json = dir + "/standard.json";
    if (runOnce({program, "new", standard}) != 0 ||
        std::system((program + " export " + standard + " > " + json).c_str()) != 0) {
        std::fprintf(stderr, "cannot prepare the files with %s\n", program.c_str());
        return 1;
    }

    const struct
    {
        const char *name;
        std::vector<std::string> args;
    } cases[] = {
        {"new", {program, "new", dir + "/new.cnt"}},
        {"show", {program, "show", standard}},
        {"export", {program, "export", standard}},
        {"import", {program, "import", json, dir + "/imported.cnt"}},
    };

    std::printf("gsmprog-cli as a whole process, %d runs each (goal: under 20 ms)\n", runs);
    std::printf("%-8s %10s %10s %10s\n", "command", "median ms", "p90 ms", "max ms");
    int failures = 0;
    for (const auto &c : cases) {
        runOnce(c.args); // warm the caches once, as a user's second call would find them
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const int code = runOnce(c.args);
            const auto end = std::chrono::steady_clock::now();
            if (code != 0)
                ++failures;
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::printf("%-8s %10.2f %10.2f %10.2f\n", c.name, percentile(ms, 0.5), percentile(ms, 0.9),
                    *std::max_element(ms.begin(), ms.end()));
    }
    std::system(("rm -rf " + dir).c_str());
    if (failures)
        std::fprintf(stderr, "%d runs did not exit with 0\n", failures);
    return failures ? 1 : 0;
}
