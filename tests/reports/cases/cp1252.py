#!/usr/bin/env python3
"""Convert golden-case files between their stored form and an editable form.

Stored form (what the cases hold): Windows-1252 bytes, every line ended by CR LF.
Editable form: UTF-8 with LF line ends.

    python3 cp1252.py encode FILE...   # UTF-8 + LF  ->  Windows-1252 + CR LF, in place
    python3 cp1252.py decode FILE...   # Windows-1252 + CR LF  ->  UTF-8 + LF, in place

A file without a final line end keeps having none; an empty line stays an empty line.
`encode` refuses a file that already holds a CR, so it cannot be applied twice.
Only the data files, expected.txt and expected.html are stored this way; `comando`,
`expected-status`, `expected-stderr.txt` and `README` stay UTF-8 with LF, and copied
sample files keep their own bytes.
"""
import sys


def encode(path):
    with open(path, "rb") as f:
        data = f.read()
    if b"\r" in data:
        sys.exit(f"{path}: already holds CR; not converted")
    text = data.decode("utf-8")
    out = text.replace("\n", "\r\n").encode("cp1252")
    with open(path, "wb") as f:
        f.write(out)


def decode(path):
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("cp1252").replace("\r\n", "\n")
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("encode", "decode"):
        sys.exit(__doc__)
    action = encode if sys.argv[1] == "encode" else decode
    for path in sys.argv[2:]:
        action(path)


if __name__ == "__main__":
    main()
