#!/usr/bin/env python3
"""Reads the winget manifests of a release and checks them against the files.

    check-winget.py WINGET_DIR PACKAGES_DIR PROGRAM_VERSION

PROGRAM_VERSION is what the program's version resource says. Prints each
fault and exits 1 when there is any.
"""
import hashlib
import pathlib
import re
import sys

import yaml

IDENTIFIER = "Stillwave.Halcyra"
MANIFEST_VERSION = re.compile(r"^1\.(\d+)\.0$")
# The oldest manifest version that knows nested portable installers in a zip.
OLDEST_MINOR = 4


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest().upper()


def main(winget_dir, packages_dir, program_version):
    faults = []
    manifests = {}
    for kind, name in (("version", f"{IDENTIFIER}.yaml"), ("installer", f"{IDENTIFIER}.installer.yaml"),
                       ("defaultLocale", f"{IDENTIFIER}.locale.en-US.yaml")):
        path = winget_dir / name
        if not path.is_file():
            faults.append(f"no {name}")
            continue
        manifest = yaml.safe_load(path.read_text(encoding="utf-8"))
        manifests[kind] = manifest
        expected = {"PackageIdentifier": IDENTIFIER, "PackageVersion": program_version, "ManifestType": kind}
        for field, value in expected.items():
            if str(manifest.get(field)) != value:
                faults.append(f"{name}: {field} is {manifest.get(field)!r}, not {value!r}")
        match = MANIFEST_VERSION.match(str(manifest.get("ManifestVersion")))
        if not match or int(match.group(1)) < OLDEST_MINOR:
            faults.append(f"{name}: ManifestVersion {manifest.get('ManifestVersion')!r}")
        if not path.read_text(encoding="utf-8").startswith(
                f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}."
                f"{manifest.get('ManifestVersion')}.schema.json"):
            faults.append(f"{name}: does not name its schema")
    if len(manifests) != 3:
        return faults

    if manifests["version"].get("DefaultLocale") != "en-US":
        faults.append("the version manifest's DefaultLocale is not en-US")
    locale = manifests["defaultLocale"]
    for field in ("PackageLocale", "Publisher", "PackageName", "License", "ShortDescription"):
        if not locale.get(field):
            faults.append(f"the locale manifest has no {field}")

    installers = {entry.get("InstallerType"): entry for entry in manifests["installer"].get("Installers", [])}
    if sorted(installers) != ["nullsoft", "zip"]:
        faults.append(f"the installer types are {sorted(installers)}")
        return faults
    expected_files = {"nullsoft": f"Halcyra-{program_version}-setup.exe",
                      "zip": f"Halcyra-{program_version}-portable.zip"}
    for kind, entry in installers.items():
        if entry.get("Architecture") != "x64":
            faults.append(f"{kind}: Architecture is {entry.get('Architecture')!r}")
        url = str(entry.get("InstallerUrl"))
        if not url.startswith("https://") or not url.endswith("/" + expected_files[kind]):
            faults.append(f"{kind}: InstallerUrl {url!r} does not lead to {expected_files[kind]}")
        package = packages_dir / expected_files[kind]
        if not package.is_file():
            faults.append(f"{kind}: no {package}")
        elif entry.get("InstallerSha256") != sha256(package):
            faults.append(f"{kind}: InstallerSha256 is not the sum of {package.name}")
    nullsoft = installers["nullsoft"]
    if nullsoft.get("Scope") != "machine":
        faults.append(f"nullsoft: Scope is {nullsoft.get('Scope')!r}")
    if (nullsoft.get("InstallerSwitches") or {}).get("Silent") != "/S":
        faults.append("nullsoft: no silent switch /S")
    # The name of the installer's uninstall entry.
    if nullsoft.get("ProductCode") != "Halcyra":
        faults.append(f"nullsoft: ProductCode is {nullsoft.get('ProductCode')!r}")
    portable = installers["zip"]
    if portable.get("NestedInstallerType") != "portable":
        faults.append(f"zip: NestedInstallerType is {portable.get('NestedInstallerType')!r}")
    if portable.get("NestedInstallerFiles") != [{"RelativeFilePath": "Halcyra.exe", "PortableCommandAlias": "halcyra"}]:
        faults.append(f"zip: NestedInstallerFiles are {portable.get('NestedInstallerFiles')!r}")
    return faults


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    found = main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3])
    for fault in found:
        print(f"winget manifests: {fault}", file=sys.stderr)
    sys.exit(1 if found else 0)
