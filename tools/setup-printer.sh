#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A default printer for the spooler test: a CUPS queue "PDF" with the cups-pdf back end, which
# writes each finished job as a PDF file into the submitting user's ~/PDF. Safe to run again.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if ! command -v lpadmin >/dev/null || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
    # Waits up to 10 minutes where another package manager holds the lock.
    as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
    as_root apt-get -o DPkg::Lock::Timeout=600 install -y -qq cups printer-driver-cups-pdf >/dev/null
fi

# Without an init system (containers) the scheduler has to be started by hand.
scheduler_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
if ! scheduler_running; then
    as_root /usr/sbin/cupsd
    for _ in $(seq 50); do
        scheduler_running && break
        sleep 0.1
    done
fi

as_root lpadmin -p PDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
as_root lpoptions -d PDF >/dev/null
lpstat -d
