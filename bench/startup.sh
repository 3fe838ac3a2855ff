#!/usr/bin/env bash
# Start-up cost of the desktop program, under Xvfb: the time from launch until the
# main window is mapped and painted (and the processor time the program used until
# then), and the peak resident memory (VmHWM) once it is up. Each run launches the program, waits for its first painted window, reads
# /proc/PID/status, then closes the window as its close box would. Prints every run
# and the medians.
#
#   bench/startup.sh [RUNS] [PROGRAM...]     (defaults: 10, build/src/app/hesovanie)
#
# Given several programs (two builds, say), the runs take turns: run 1 of each, then
# run 2 of each, and so on, so that a machine busy with other work slows all of them
# alike; the medians are printed side by side.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
shift || true
programs=()
for p in "$@"; do programs+=("$(realpath -m "$p")"); done

if [ "${HES_STARTUP_INSIDE:-}" != 1 ]; then
    scripts/setup xvfb xauth libx11-dev
    if [ ${#programs[@]} -eq 0 ]; then
        scripts/build hesovanie >/dev/null
        programs=("$(realpath -m build/src/app/hesovanie)")
    fi
    export HES_STARTUP_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$runs" "${programs[@]}"
fi

# ---- Inside the virtual display: a small X client does the timing -------------
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/probe.c" <<'C'
/* Launches the program, polls the X server every millisecond (for at most 20 s) for
   a mapped top-level window of that process whose drawing area (its centre) has turned white and whose
   lower-left corner (the status bar) is no longer unpainted black; prints
   "seconds-to-paint peak-kB exit-code cpu-seconds-to-paint" once the window is closed
   with WM_DELETE_WINDOW. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec T;
    clock_gettime(CLOCK_MONOTONIC, &T);
    return T.tv_sec + T.tv_nsec / 1e9;
}

static long PidOf(Display* D, Window W) {
    Atom Type; int Format; unsigned long N, After; unsigned char* Data = NULL; long Pid = -1;
    Atom Prop = XInternAtom(D, "_NET_WM_PID", False);
    if (XGetWindowProperty(D, W, Prop, 0, 1, False, XA_CARDINAL, &Type, &Format, &N, &After,
                           &Data) == Success && Data && N == 1)
        Pid = (long)*(unsigned long*)Data;
    if (Data) XFree(Data);
    return Pid;
}

static Window FindWindow(Display* D, pid_t Pid) {
    Window Root, Parent, *Kids = NULL, Found = 0; unsigned N = 0;
    if (!XQueryTree(D, DefaultRootWindow(D), &Root, &Parent, &Kids, &N)) return 0;
    for (unsigned I = 0; I < N && !Found; ++I) {
        XWindowAttributes A;
        if (XGetWindowAttributes(D, Kids[I], &A) && A.map_state == IsViewable &&
            A.width >= 800 && PidOf(D, Kids[I]) == Pid)
            Found = Kids[I];
    }
    if (Kids) XFree(Kids);
    return Found;
}

static unsigned long Pixel(Display* D, Window W, int X, int Y) {
    XImage* I = XGetImage(D, W, X, Y, 1, 1, AllPlanes, ZPixmap);
    if (!I) return 0;
    unsigned long P = XGetPixel(I, 0, 0) & 0xFFFFFF;
    XDestroyImage(I);
    return P;
}

/* The processor time the process has used so far, all its threads together, in
   seconds: on a busy machine this says more about the program than the wall time. */
static double CpuSeconds(pid_t Pid) {
    char Path[64], Task[160];
    snprintf(Path, sizeof Path, "/proc/%d/task", (int)Pid);
    DIR* Dir = opendir(Path);
    if (!Dir) return -1;
    unsigned long long Sum = 0, Ns;
    for (struct dirent* E; (E = readdir(Dir));) {
        if (E->d_name[0] == '.') continue;
        snprintf(Task, sizeof Task, "%s/%s/schedstat", Path, E->d_name);
        FILE* F = fopen(Task, "r");
        if (!F) continue;
        if (fscanf(F, "%llu", &Ns) == 1) Sum += Ns;
        fclose(F);
    }
    closedir(Dir);
    return Sum / 1e9;
}

static long PeakKb(pid_t Pid) {
    char Path[64], Line[256]; long Kb = -1;
    snprintf(Path, sizeof Path, "/proc/%d/status", (int)Pid);
    FILE* F = fopen(Path, "r");
    if (!F) return -1;
    while (fgets(Line, sizeof Line, F))
        if (sscanf(Line, "VmHWM: %ld kB", &Kb) == 1) break;
    fclose(F);
    return Kb;
}

int main(int argc, char** argv) {
    Display* D = XOpenDisplay(NULL);
    if (!D || argc < 2) return 2;
    const double Start = Now();
    pid_t Pid = fork();
    if (Pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    Window W = 0;
    double Painted = -1, Cpu = -1;
    while (Now() - Start < 20) {
        if (!W) W = FindWindow(D, Pid);
        if (W) {
            XWindowAttributes A;
            XGetWindowAttributes(D, W, &A);
            if (Pixel(D, W, A.width / 2, A.height / 2) == 0xFFFFFF &&
                Pixel(D, W, 2, A.height - 2) != 0) {
                Painted = Now() - Start;
                Cpu = CpuSeconds(Pid);
                break;
            }
        }
        usleep(1000);
    }
    if (Painted < 0) { kill(Pid, SIGKILL); waitpid(Pid, NULL, 0); return 1; }
    usleep(300 * 1000); /* let it settle: the peak of an idle, shown window */
    long Kb = PeakKb(Pid);
    XEvent E;
    memset(&E, 0, sizeof E);
    E.xclient.type = ClientMessage;
    E.xclient.window = W;
    E.xclient.message_type = XInternAtom(D, "WM_PROTOCOLS", False);
    E.xclient.format = 32;
    E.xclient.data.l[0] = (long)XInternAtom(D, "WM_DELETE_WINDOW", False);
    E.xclient.data.l[1] = CurrentTime;
    XSendEvent(D, W, False, NoEventMask, &E);
    XFlush(D);
    int Code = 0;
    const double Closed = Now();
    while (waitpid(Pid, &Code, WNOHANG) == 0) {
        if (Now() - Closed > 10) { /* it did not end: say so, and end it */
            fprintf(stderr, "startup.sh: the program did not end within 10 s of closing\n");
            kill(Pid, SIGKILL);
            waitpid(Pid, NULL, 0);
            return 1;
        }
        usleep(10 * 1000);
    }
    printf("%.3f %ld %d %.3f\n", Painted, Kb, WIFEXITED(Code) ? WEXITSTATUS(Code) : -1, Cpu);
    XCloseDisplay(D);
    return 0;
}
C
cc -O2 -o "$work/probe" "$work/probe.c" -lX11
# A private runtime directory, as a desktop session would give the program.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One launch of each first, not counted, so every counted run finds the files in the
# page cache.
for program in "${programs[@]}"; do
    "$work/probe" "$program" >/dev/null ||
        { echo "startup.sh: $program showed no painted window within 20 s" >&2; exit 1; }
done

declare -A times peaks cpus
echo "run  painted [s]  processor [s]  peak RSS [MB]  exit  program"
for ((i = 1; i <= runs; i++)); do
    for ((p = 0; p < ${#programs[@]}; p++)); do
        program=${programs[$p]}
        if ! line=$("$work/probe" "$program"); then
            echo "startup.sh: run $i of $program: no painted window within 20 s" >&2
            exit 1
        fi
        read -r t kb rc cpu <<<"$line"
        mb=$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')
        printf "%3d  %11s  %13s  %13s  %4s  %s\n" "$i" "$t" "$cpu" "$mb" "$rc" "$program"
        times[$p]+="$t " peaks[$p]+="$mb " cpus[$p]+="$cpu "
    done
done
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
for ((p = 0; p < ${#programs[@]}; p++)); do
    # shellcheck disable=SC2086 # the runs' figures, one word each
    echo "median: first painted window $(median ${times[$p]}) s ($(median ${cpus[$p]}) s of processor time), peak resident memory $(median ${peaks[$p]}) MB ($runs runs): ${programs[$p]}"
done
