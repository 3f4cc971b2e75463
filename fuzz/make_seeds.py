#!/usr/bin/env python3
"""Makes small seeds for every fuzz target from a folder of real documents.

  make_seeds.py QVHOST DOCUMENTS SEEDS
"""
import hashlib
import io
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile

LARGEST_SEED = 48 * 1024
UNREAD_PARTS = re.compile(r"webSettings|stylesWithEffects|glossary/|thumbnail|notes\.xml|comments|charts/|diagrams/|/$")
# Bulk that teaches the fuzzer nothing.
BALLAST = re.compile(rb'<w:latentStyles.*?</w:latentStyles>|<w:rsids>.*?</w:rsids>|<a:font script=[^>]*>'
                     rb'| (w:rsid\w*|w14:(paraId|textId)|o:gfxdata)="[^"]*"', re.S)
TARGETS_BY_ENDING = {".png": ["png"], ".emf": ["emf"], ".bin": ["compound_file", "ole_item"]}


def save(seeds, target, content):
    if len(content) <= LARGEST_SEED:
        (seeds / target).mkdir(parents=True, exist_ok=True)
        (seeds / target / hashlib.sha1(content).hexdigest()).write_bytes(content)


def trimmed_parts(package):
    """The parts that the filter reads; large pictures keep only their start."""
    parts = {name: package.read(name) for name in package.namelist() if not UNREAD_PARTS.search(name)}
    return {name: BALLAST.sub(b"", content) if name.endswith((".xml", ".rels")) else content[:4096]
            for name, content in parts.items()}


def zipped(parts):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, content in parts.items():
            archive.writestr(name, content)
    return buffer.getvalue()


def host_document(qvhost, package, options):
    with tempfile.TemporaryDirectory() as folder:
        source, result = pathlib.Path(folder, "in.docx"), pathlib.Path(folder, "out.qvd")
        source.write_bytes(package)
        done = subprocess.run([qvhost, "--options", options, "import", source, result], capture_output=True)
        return result.read_bytes() if done.returncode == 0 else b""


def add_seeds(qvhost, path, number, seeds):
    with zipfile.ZipFile(path) as package:
        for name in package.namelist():
            for target in TARGETS_BY_ENDING.get(pathlib.PurePath(name).suffix, []):
                save(seeds, target, package.read(name))
        parts = trimmed_parts(package)

    for link in re.findall(rb'Target="([^"]*)" TargetMode', b"".join(parts.values())):
        save(seeds, "uri", link)
    letter, options = [(b"K", "1E080480"), (b"K", "1E080480"), (b"F", "3E080480"), (b"0", "0")][number % 4]
    save(seeds, "import", letter + b"".join(b"\n@@ %s\n%s" % (name.encode(), content) for name, content in parts.items()))
    save(seeds, "zip", zipped(parts))
    document = host_document(qvhost, zipped(parts), options)
    for target in ("export", "host_document"):
        save(seeds, target, document)


def main():
    qvhost, documents, seeds = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    for number, path in enumerate(sorted(documents.glob("*.do[ct][xm]"))):
        add_seeds(qvhost, path, number, seeds)


if __name__ == "__main__":
    main()
