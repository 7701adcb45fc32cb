#!/usr/bin/env python3
"""Checks that every shared object a run of the packaged program loaded comes
from a package that the program's .deb brings along.

dpkg-shlibdeps sees only what the program links; Qt's plugins (the platform,
the picture formats, the SVG icon engine) and the libraries they pull in are
loaded at run time, and a package that lacks one of them in its Depends
installs without it and runs without icons or pictures. This maps each loaded
object to the Debian package that holds it (dpkg-query -S) and fails unless
that package is in the closure of the .deb's Depends: the packages that
installing the .deb installs, resolved through the installed packages' own
Depends and Pre-Depends (for an alternative "a | b", every one of them that
is installed; a virtual package, every installed package that provides it).

  runtime_packages.py --deb FILE [--maps FILE]... [--ld-debug FILE]...
                      [--own-prefix DIR] [--root DIR]
                      [--recommended PACKAGE]... [--extra PACKAGE]...

--maps names a copy of /proc/PID/maps of a running process; --ld-debug a log
that the dynamic loader wrote with LD_DEBUG=libs,files (for processes that
end too soon to read their maps). Objects below --own-prefix (where the .deb
was unpacked), or owned by the .deb's own package (where it is installed),
are the program's own. --root names the root the program ran in (a
chroot): its dpkg database is read, and the paths of its files that a look
from outside gives (in /proc/PID/maps) are taken as seen inside. --recommended names a package that the program loads when it is
there and does without otherwise: it must be in the .deb's Recommends, and
what it brings counts. --extra names a package that Qt takes up whenever a
machine has it, which the program needs not: what it brings counts where it
is installed.

Prints one line a problem and exits 1, or a summary line and exits 0.
"""
import argparse
import os
import re
import subprocess
import sys

SHARED_OBJECT = re.compile(r"\.so(\.[0-9]+)*$")
# /lib, /bin and /sbin are links into /usr on a merged system, while dpkg
# keeps the paths that the packages ship: a loaded /usr/lib/x/libc.so.6 is
# known to dpkg as /lib/x/libc.so.6.
MERGED = ("/lib/", "/lib64/", "/bin/", "/sbin/")


def dpkg_query(admindir, *args):
    command = ["dpkg-query"] + (["--admindir", admindir] if admindir else []) + list(args)
    return subprocess.run(command, capture_output=True, text=True).stdout


def loaded_from_maps(path):
    loaded = set()
    with open(path) as maps:
        for line in maps:
            fields = line.split(None, 5)
            if len(fields) == 6 and fields[5].startswith("/"):
                loaded.add(fields[5].rstrip("\n"))
    return loaded


def loaded_from_ld_debug(path):
    """The objects the loader mapped: each "generating link map" line names
    the object, by the path it was opened with or by the soname it was
    searched for, found at the file of the last "trying file=" before it."""
    loaded, tried = set(), {}
    line_form = re.compile(r"^\s*(\d+):\s+(.*)$")
    with open(path, errors="replace") as log:
        for line in log:
            match = line_form.match(line)
            if not match:
                continue
            pid, text = match.groups()
            if text.startswith("trying file="):
                tried[pid] = text[len("trying file="):].strip()
            elif text.endswith("generating link map") and text.startswith("file="):
                name = text[len("file="):].split(" [", 1)[0]
                found = name if name.startswith("/") else tried.get(pid)
                if found:
                    loaded.add(os.path.normpath(found))
    return loaded


def parse_relations(field):
    """"a (>= 1) | b:any, c" -> [["a", "b"], ["c"]]"""
    groups = []
    for group in field.split(","):
        names = [re.split(r"[\s(:\[]", alternative.strip(), 1)[0] for alternative in group.split("|")]
        names = [name for name in names if name]
        if names:
            groups.append(names)
    return groups


class Installed:
    def __init__(self, admindir):
        self.depends, self.providers = {}, {}
        listing = dpkg_query(admindir, "-W", "-f",
                             "${Package}\t${db:Status-Abbrev}\t${Provides}\t${Pre-Depends}, ${Depends}\n")
        for line in listing.splitlines():
            name, status, provides, depends = (line.split("\t") + ["", "", ""])[:4]
            if len(status) < 2 or status[1] != "i":
                continue
            self.depends.setdefault(name, []).extend(parse_relations(depends))
            self.providers.setdefault(name, set()).add(name)
            for virtual in parse_relations(provides):
                self.providers.setdefault(virtual[0], set()).add(name)

    def satisfying(self, group):
        """The installed packages that satisfy any alternative of a group."""
        return set().union(*(self.providers.get(name, set()) for name in group))

    def closure(self, groups):
        """Every installed package that installing the groups brings."""
        reached, pending = set(), list(groups)
        while pending:
            for package in self.satisfying(pending.pop()) - reached:
                reached.add(package)
                pending.extend(self.depends.get(package, []))
        return reached


def owners(paths, admindir):
    """Maps each path to the package that holds it (through its merged-/usr
    alias too); paths that no package holds are left out."""
    candidates = {}
    for path in paths:
        candidates.setdefault(path, set()).add(path)
        if path.startswith("/usr/") and path[4:].startswith(MERGED):
            candidates.setdefault(path[4:], set()).add(path)
        elif path.startswith(MERGED):
            candidates.setdefault("/usr" + path, set()).add(path)
    found = {}
    for line in dpkg_query(admindir, "-S", *sorted(candidates)).splitlines():
        if line.startswith("diversion by") or ": " not in line:
            continue
        packages, path = line.split(": ", 1)
        for loaded in candidates.get(path, ()):
            found.setdefault(loaded, packages.split(",")[0].strip().split(":")[0])
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb", required=True)
    parser.add_argument("--maps", action="append", default=[])
    parser.add_argument("--ld-debug", action="append", default=[])
    parser.add_argument("--own-prefix")
    parser.add_argument("--root")
    parser.add_argument("--recommended", action="append", default=[])
    parser.add_argument("--extra", action="append", default=[])
    args = parser.parse_args()

    def field(name):
        return subprocess.run(["dpkg-deb", "-f", args.deb, name], capture_output=True, text=True,
                              check=True).stdout.replace("\n", " ")

    own_package = field("Package").strip()
    depends = parse_relations(field("Pre-Depends") + "," + field("Depends"))
    recommends = {name for group in parse_relations(field("Recommends")) for name in group}
    problems = []

    loaded = set()
    for path in args.maps:
        loaded |= loaded_from_maps(path)
    for path in args.ld_debug:
        loaded |= loaded_from_ld_debug(path)
    if args.root:
        root = os.path.normpath(args.root)
        loaded = {path[len(root):] if path.startswith(root + "/") else path for path in loaded}
    admindir = os.path.join(args.root, "var/lib/dpkg") if args.root else None
    objects = {path for path in loaded if SHARED_OBJECT.search(path)}
    if not objects:
        problems.append("no shared object was seen loaded: nothing to check")
    own_prefix = os.path.normpath(args.own_prefix) + "/" if args.own_prefix else None
    foreign = {path for path in objects if not (own_prefix and path.startswith(own_prefix))}

    installed = Installed(admindir)
    allowed = installed.closure(depends)
    for group in (group for group in depends if not installed.satisfying(group)):
        problems.append(f"Depends '{' | '.join(group)}' is not installed here: the package would not install")
    for name in args.recommended:
        if name not in recommends:
            problems.append(f"{name} is loaded when present but is not in Recommends: {sorted(recommends)}")
        allowed |= installed.closure([[name]])
    for name in args.extra:
        if name in installed.providers:
            allowed |= installed.closure([[name]])

    held = owners(foreign, admindir)
    used = set()
    for path in sorted(foreign):
        package = held.get(path)
        if package is None:
            problems.append(f"{path} is loaded but no package holds it")
        elif package != own_package and package not in allowed:
            problems.append(f"{path} of {package} is loaded, but {package} is not among what the Depends bring")
        else:
            used.add(package)

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(objects)} shared objects loaded, from {len(used)} packages, all brought by the Depends")
    return 0


if __name__ == "__main__":
    sys.exit(main())
