#!/usr/bin/env python3
"""Checks every page of an almanac folder: tags nest and close, and every
link between pages names a page that exists. Prints each fault; exit 1."""
import html.parser
import os
import sys

VOID = {"br", "hr", "img", "meta", "link", "input"}


class PageChecker(html.parser.HTMLParser):
    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.stack = []
        self.links = []
        self.faults = []

    def handle_starttag(self, tag, attrs):
        if tag == "a":
            self.links += [v for k, v in attrs if k == "href"]
        if tag not in VOID:
            self.stack.append(tag)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.faults.append(f"{self.name}: </{tag}> closes {self.stack[-1:] or 'nothing'} "
                               f"at line {self.getpos()[0]}")
            if tag in self.stack:
                while self.stack.pop() != tag:
                    pass
            return
        self.stack.pop()


def main(folder):
    faults = []
    pages = [p for p in os.listdir(folder) if p.endswith(".html")]
    if "index.html" not in pages:
        faults.append("no index.html")
    for page in pages:
        checker = PageChecker(page)
        with open(os.path.join(folder, page), encoding="utf-8") as f:
            checker.feed(f.read())
        checker.close()
        faults += checker.faults
        if checker.stack:
            faults.append(f"{page}: left open {checker.stack}")
        for link in checker.links:
            if not os.path.isfile(os.path.join(folder, link)):
                faults.append(f"{page}: link to missing {link}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
