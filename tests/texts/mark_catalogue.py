#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a copy of a catalogue in which every text is translated as "EN:" + its source, so
that a test sees which texts reach their translation at run time.
    mark_catalogue.py IN.ts OUT.ts"""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.getroot().iter("message"):
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    translation.text = "EN:" + message.findtext("source")
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
