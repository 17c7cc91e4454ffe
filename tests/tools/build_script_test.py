"""tools/build, run by a user who is not root with packages missing, on a machine without sudo or with a sudo that
would ask for a password, says in one line what to install and how, and stops, without a prompt.

    build_script_test.py PROJECT_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# A sudo that lets nobody in without a password: under -n it says so and fails, as the real one does, and otherwise it
# would ask, which the script must never get to. It leaves a mark of having asked beside itself.
PASSWORD_SUDO = """#!/bin/sh
if [ "$1" = -n ]; then echo "sudo: a password is required" >&2; exit 1; fi
: >"${0%/*}/asked"
echo "[sudo] password for you:" >&2
exit 1
"""


def run_build(project, scratch, sudo):
    """Runs a copy of tools/build and the package list in a folder that anyone may enter, wherever the checkout lies,
    with only the tools the script needs before it would install anything, and a package list on which nothing is
    installed. Returns its exit code and its lines."""
    copy = scratch / "project"
    (copy / "tools").mkdir(parents=True)
    shutil.copy(project / "tools" / "build", copy / "tools" / "build")
    shutil.copy(project / "packages.txt", copy / "packages.txt")
    tools = scratch / "bin"
    tools.mkdir()
    tools.chmod(0o777)  # for the fake sudo's mark
    for tool in ("bash", "sed", "dirname", "env"):
        (tools / tool).symlink_to(shutil.which(tool))
    fakes = {"dpkg-query": "#!/bin/sh\nexit 1\n"}
    if sudo:
        fakes["sudo"] = sudo
    for name, script in fakes.items():
        (tools / name).write_text(script)
        (tools / name).chmod(0o755)
    command = [str(tools / "bash"), str(copy / "tools" / "build"), str(scratch / "build")]
    if os.geteuid() == 0:
        command = ["/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
    result = subprocess.run(command, env={"PATH": str(tools)}, stdin=subprocess.DEVNULL, capture_output=True,
                            text=True, timeout=60, cwd=scratch)
    lines = (result.stdout + result.stderr).strip().splitlines()
    if (tools / "asked").exists():
        lines.append("(sudo asked for a password)")
    return result.returncode, lines


def main(project):
    failures = []
    for case, sudo in (("without sudo", None), ("with a sudo that asks for a password", PASSWORD_SUDO)):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            os.chmod(scratch, 0o755)
            code, lines = run_build(project, scratch, sudo)
        wanted = "apt-get update && apt-get install "
        if code == 0 or len(lines) != 1 or wanted not in lines[0] or " g++ " not in lines[0]:
            failures.append(f"{case}: wanted one line saying what to install and how, and a failure; "
                            f"got {code}: {lines}")
    if failures:
        print("\n".join(failures))
        sys.exit(1)


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
