"""tools/build, run by a user who is not root on a machine without sudo and with packages missing, says in one line what
to install and how, and stops.

    build_script_test.py PROJECT_FOLDER
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path


def main(project):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        os.chmod(scratch, 0o755)
        tools = scratch / "bin"
        tools.mkdir()
        # Only what the script needs before it would install anything, and a package list on which nothing is installed.
        for tool in ("bash", "sed", "dirname", "env"):
            (tools / tool).symlink_to(subprocess.run(["which", tool], capture_output=True, text=True,
                                                     check=True).stdout.strip())
        (tools / "dpkg-query").write_text("#!/bin/sh\nexit 1\n")
        (tools / "dpkg-query").chmod(0o755)
        command = [str(tools / "bash"), str(project / "tools" / "build"), str(scratch / "build")]
        if os.geteuid() == 0:
            command = ["/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
        result = subprocess.run(command, env={"PATH": str(tools)}, capture_output=True, text=True, timeout=60)
    lines = (result.stdout + result.stderr).strip().splitlines()
    if result.returncode == 0 or len(lines) != 1 or "apt-get install" not in lines[0] or " g++ " not in lines[0]:
        print(f"wanted one line saying what to install and how, and a failure; got {result.returncode}: {lines}")
        sys.exit(1)


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
