#!/usr/bin/env python3
"""Compiles the program's resource script with the MinGW resource compiler and
checks what a Windows program file would carry: the version resource, the
MAINICON group with its one image, and the process manifest.

  check_windows_resources.py --windres W --cpp CC --rc varnomet.rc
                             --resources DIR --work DIR
      compile and check the real script; --resources is the folder of the
      icon and the manifest that it names
  ... --reject-faults
      compile faulty copies of the script, its manifest and its icon, and
      make sure the checks catch each fault (a guard against checks that
      pass anything)
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

from resfile import (RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_VERSION,
                     bitmap_info_header, fixed_file_info, group_icon_entries,
                     read_res, read_version_node, version_quad)

LANG_EN_US = 1033

VERSION_STRINGS = [
    ("FileDescription", "Varnomet"),
    ("FileVersion", "1.0.0.0"),
    ("ProgramID", "Varnomet"),
    ("ProductName", "Varnomet"),
    ("ProductVersion", "1.0.0.0"),
]

NS_ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
NS_ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
NS_TRUST = ("urn:schemas-microsoft-com:asm.v2", NS_ASM_V3)  # Windows takes either
NS_SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
NS_SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
NS_COMPAT = "urn:schemas-microsoft-com:compatibility.v1"

COMMON_CONTROLS = {
    "type": "win32",
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "processorArchitecture": "*",
    "publicKeyToken": "6595b64144ccf1df",
    "language": "*",
}

# Vista, 7, 8, 8.1, 10: the identifiers Windows documents for them.
SUPPORTED_OS = [
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
]


class Checker:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def equal(self, what, actual, expected):
        return self.expect(actual == expected,
                           f"{what}: {actual!r}, expected {expected!r}")


def by_type(resources, type_):
    return [r for r in resources if r.type == type_]


def check_languages(c, resources):
    for r in resources:
        c.equal(f"language of {r}", r.language, LANG_EN_US)
    known = {RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST}
    for r in resources:
        c.expect(r.type in known, f"unexpected resource {r}")


def check_version(c, resources):
    versions = by_type(resources, RT_VERSION)
    if not c.equal("version resources", [r.name for r in versions], [1]):
        return
    root, _ = read_version_node(versions[0].data)
    c.equal("version root key", root.key, "VS_VERSION_INFO")
    info = fixed_file_info(root.value)
    c.equal("fixed info signature", info["signature"], 0xFEEF04BD)
    c.equal("file version", version_quad(info["file_version_ms"],
                                         info["file_version_ls"]), (1, 0, 0, 0))
    c.equal("product version", version_quad(info["product_version_ms"],
                                            info["product_version_ls"]), (1, 0, 0, 0))
    c.equal("file flags mask", info["file_flags_mask"], 0x3F)
    c.equal("file flags", info["file_flags"], 0)
    c.equal("file OS", info["file_os"], 4)
    c.equal("file type", info["file_type"], 1)
    c.equal("file subtype", info["file_subtype"], 0)
    c.equal("file date", (info["file_date_ms"], info["file_date_ls"]), (0, 0))

    blocks = {child.key: child for child in root.children}
    c.equal("version blocks", sorted(blocks), ["StringFileInfo", "VarFileInfo"])

    string_info = blocks.get("StringFileInfo")
    if string_info is not None:
        tables = [t.key.upper() for t in string_info.children]
        if c.equal("string tables", tables, ["040904E4"]):
            table = string_info.children[0]
            c.equal("version strings",
                    [(s.key, s.value) for s in table.children], VERSION_STRINGS)
            for s in table.children:
                c.equal(f"value type of {s.key}", s.value_type, 1)

    var_info = blocks.get("VarFileInfo")
    if var_info is not None:
        if c.equal("VarFileInfo entries", [v.key for v in var_info.children],
                   ["Translation"]):
            c.equal("Translation", var_info.children[0].value,
                    struct.pack("<HH", 0x0409, 0x04E4))


def check_icon(c, resources):
    groups = by_type(resources, RT_GROUP_ICON)
    if not c.equal("icon groups", [g.name for g in groups], ["MAINICON"]):
        return
    entries = group_icon_entries(groups[0].data)
    icons = {r.name: r for r in by_type(resources, RT_ICON)}
    c.equal("icon images", len(icons), 1)
    if not c.equal("MAINICON entries", len(entries), 1):
        return
    e = entries[0]
    c.equal("MAINICON size", (e["width"], e["height"]), (128, 128))
    c.equal("MAINICON bits per pixel", e["bit_count"], 32)
    c.equal("MAINICON planes", e["planes"], 1)
    image = icons.get(e["id"])
    if not c.expect(image is not None, f"no RT_ICON {e['id']} for MAINICON"):
        return
    c.equal("MAINICON byte count", e["bytes"], len(image.data))
    if not c.expect(not image.data.startswith(b"\x89PNG"),
                    "MAINICON image is stored as PNG, not as a bitmap"):
        return
    h = bitmap_info_header(image.data)
    c.equal("bitmap header size", h["size"], 40)
    c.equal("bitmap size (colour and mask halves)", (h["width"], h["height"]),
            (128, 256))
    c.equal("bitmap planes", h["planes"], 1)
    c.equal("bitmap bits per pixel", h["bit_count"], 32)
    c.equal("bitmap compression", h["compression"], 0)
    and_mask = 128 * (128 // 8)
    c.equal("bitmap bytes (header, BGRA pixels, AND mask)", len(image.data),
            40 + 128 * 128 * 4 + and_mask)


def check_manifest(c, resources):
    manifests = by_type(resources, RT_MANIFEST)
    if not c.equal("manifests", [m.name for m in manifests], [1]):
        return
    data = manifests[0].data
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        c.expect(False, f"manifest is not UTF-8: {e}")
        return
    text = text.lstrip("\ufeff")
    declaration = text.split("?>", 1)[0]
    c.expect(text.startswith("<?xml") and 'encoding="UTF-8"' in declaration,
             f"manifest does not declare UTF-8: {declaration!r}")
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        c.expect(False, f"manifest is not well-formed XML: {e}")
        return

    a1, a3 = f"{{{NS_ASM_V1}}}", f"{{{NS_ASM_V3}}}"
    c.equal("manifest root", root.tag, f"{a1}assembly")
    c.equal("manifestVersion", root.get("manifestVersion"), "1.0")

    settings = root.findall(f"{a3}application/{a3}windowsSettings")
    if c.equal("windowsSettings elements", len(settings), 1):
        for ns, tag, value in ((NS_SETTINGS_2005, "dpiAware", "true/pm"),
                               (NS_SETTINGS_2016, "dpiAwareness", "PerMonitorV2")):
            found = settings[0].findall(f"{{{ns}}}{tag}")
            c.equal(f"{tag} in {ns}", [(e.text or "").strip() for e in found], [value])

    identities = [i for i in root.findall(
        f"{a1}dependency/{a1}dependentAssembly/{a1}assemblyIdentity")
        if i.get("name") == COMMON_CONTROLS["name"]]
    if c.equal("common controls dependencies", len(identities), 1):
        c.equal("common controls identity", dict(identities[0].attrib), COMMON_CONTROLS)

    levels = []
    for ns in NS_TRUST:
        t = f"{{{ns}}}"
        levels += root.findall(f"{t}trustInfo/{t}security/{t}requestedPrivileges/"
                               f"{t}requestedExecutionLevel")
    if c.equal("requestedExecutionLevel elements", len(levels), 1):
        c.equal("requested execution level",
                (levels[0].get("level"), levels[0].get("uiAccess")),
                ("asInvoker", "false"))

    cp = f"{{{NS_COMPAT}}}"
    ids = [e.get("Id", "").lower() for e in
           root.findall(f"{cp}compatibility/{cp}application/{cp}supportedOS")]
    c.equal("supportedOS list", ids, SUPPORTED_OS)


def check_res(path):
    with open(path, "rb") as f:
        resources = read_res(f.read())
    c = Checker()
    check_languages(c, resources)
    check_version(c, resources)
    check_icon(c, resources)
    check_manifest(c, resources)
    return c.failures


def compile_rc(args, rc, resources_dir, out):
    # The script needs no header; the host's C preprocessor strips its
    # comments when the MinGW compiler driver is not installed. The files it
    # names are looked up in resources_dir.
    cmd = [args.windres, f"--preprocessor={args.cpp}"]
    cmd += [f"--preprocessor-arg={a}" for a in ("-E", "-xc", "-DRC_INVOKED")]
    cmd += [f"--include-dir={resources_dir}"]
    cmd += ["-O", "res", "-i", rc, "-o", out]
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)} failed:\n{result.stdout}{result.stderr}")


# --- faulty copies that the checks must reject -------------------------------

def replace(name, old, new):
    def mutate(files):
        text = files[name].decode("utf-8")
        if old not in text:
            raise RuntimeError(f"fault fixture is stale: {old!r} not in {name}")
        files[name] = text.replace(old, new, 1).encode("utf-8")
    return mutate


def swap_lines(name, first, second):
    """Swaps the two lines that contain `first` and `second`."""
    def mutate(files):
        lines = files[name].decode("utf-8").split("\n")
        i = [n for n, l in enumerate(lines) if first in l]
        j = [n for n, l in enumerate(lines) if second in l]
        if len(i) != 1 or len(j) != 1:
            raise RuntimeError(f"fault fixture is stale: {first!r}/{second!r} in {name}")
        lines[i[0]], lines[j[0]] = lines[j[0]], lines[i[0]]
        files[name] = "\n".join(lines).encode("utf-8")
    return mutate


def icon_as_png(files):
    png = files["varnomet.png"]
    entry = struct.pack("<BBBBHHII", 128, 128, 0, 0, 1, 32, len(png), 22)
    files["varnomet.ico"] = struct.pack("<HHH", 0, 1, 1) + entry + png


def icon_without_and_mask(files):
    ico = bytearray(files["varnomet.ico"])
    cut = 128 * 16
    size = struct.unpack_from("<I", ico, 14)[0] - cut
    struct.pack_into("<I", ico, 14, size)
    files["varnomet.ico"] = bytes(ico[:-cut])


FAULTS = [
    # (what is wrong, how to make it, a word the failure report must contain)
    ("product version 1.0.0.1", replace("varnomet.rc", "PRODUCTVERSION  1,0,0,0",
                                        "PRODUCTVERSION  1,0,0,1"), "product version"),
    ("flags set", replace("varnomet.rc", "FILEFLAGS       0x0L",
                          "FILEFLAGS       0x1L"), "file flags"),
    ("strings out of order", swap_lines("varnomet.rc", '"ProgramID"', '"ProductName"'),
     "version strings"),
    ("ProgramID missing", replace("varnomet.rc", 'VALUE "ProgramID",       "Varnomet"',
                                  ""), "version strings"),
    ("Unicode string table", replace("varnomet.rc", '"040904E4"', '"040904B0"'),
     "string tables"),
    ("Translation code page", replace("varnomet.rc", "0x0409, 0x04E4", "0x0409, 0x04B0"),
     "Translation"),
    ("Polish language", replace("varnomet.rc", "LANGUAGE 0x09, 0x01", "LANGUAGE 0x15, 0x01"),
     "language"),
    ("manifest as id 2", replace("varnomet.rc", '1 24 "varnomet.manifest"',
                                 '2 24 "varnomet.manifest"'), "manifests"),
    ("icon group renamed", replace("varnomet.rc", "MAINICON ICON", "APPICON ICON"),
     "icon groups"),
    ("icon stored as PNG", icon_as_png, "PNG"),
    ("icon without AND mask", icon_without_and_mask, "AND mask"),
    ("supportedOS 8 and 8.1 swapped", swap_lines("varnomet.manifest", "Id=\"{4a2f28e3",
                                                  "Id=\"{1f676c76"), "supportedOS"),
    ("elevation asked for", replace("varnomet.manifest", 'level="asInvoker"',
                                    'level="requireAdministrator"'), "execution level"),
    ("DPI awareness version 1", replace("varnomet.manifest", ">PerMonitorV2<",
                                        ">PerMonitor<"), "dpiAwareness"),
    ("dpiAware in the 2016 namespace", replace(
        "varnomet.manifest",
        '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">',
        '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">'),
     "dpiAware"),
    ("common controls 5", replace("varnomet.manifest", 'version="6.0.0.0"',
                                  'version="5.82.0.0"'), "common controls"),
    ("manifest in UTF-16", lambda files: files.__setitem__(
        "varnomet.manifest",
        files["varnomet.manifest"].decode("utf-8")
        .replace('encoding="UTF-8"', 'encoding="UTF-16"').encode("utf-16")),
     "UTF-8"),
]


def reject_faults(args):
    paths = {"varnomet.rc": args.rc}
    for name in ("varnomet.manifest", "varnomet.ico", "varnomet.png"):
        paths[name] = os.path.join(args.resources, name)
    originals = {}
    for name, path in paths.items():
        with open(path, "rb") as f:
            originals[name] = f.read()
    problems = []
    for n, (what, mutate, word) in enumerate(FAULTS):
        files = dict(originals)
        mutate(files)
        case_dir = os.path.join(args.work, f"fault{n:02d}")
        shutil.rmtree(case_dir, ignore_errors=True)
        os.makedirs(case_dir)
        for name, data in files.items():
            with open(os.path.join(case_dir, name), "wb") as f:
                f.write(data)
        res = os.path.join(case_dir, "varnomet.res")
        compile_rc(args, os.path.join(case_dir, "varnomet.rc"), case_dir, res)
        failures = check_res(res)
        if not any(word.lower() in f.lower() for f in failures):
            problems.append(f"{what}: not caught (report: {failures})")
        else:
            print(f"caught: {what}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windres", required=True)
    parser.add_argument("--cpp", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--reject-faults", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    if args.reject_faults:
        problems = reject_faults(args)
    else:
        res = os.path.join(args.work, "varnomet.res")
        compile_rc(args, args.rc, args.resources, res)
        problems = check_res(res)
    for p in problems:
        print("FAIL:", p)
    if not problems:
        print("all checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
