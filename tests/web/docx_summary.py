#!/usr/bin/python3
"""Reads Word files back with python-docx and prints, as JSON, what a test
checks: the properties, each section's page setup and footer, the paragraphs
with their spacing, revisions, footnotes and hyperlinks."""
import json
import sys

import docx
from docx.oxml.ns import qn

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"


def attrs(element):
    if element is None:
        return None
    return {key.replace(W, ""): value for key, value in element.attrib.items()}


def texts(element):
    return "".join(node.text or "" for node in element.iter(W + "t", W + "delText"))


def summary(path):
    document = docx.Document(path)
    body = document.element.body
    sections = []
    for section in document.sections:
        sect = section._sectPr
        footer = section.footer
        sections.append({
            "width": section.page_width.twips,
            "height": section.page_height.twips,
            "margins": [section.top_margin.twips, section.right_margin.twips,
                        section.bottom_margin.twips, section.left_margin.twips],
            "lineNumbers": attrs(sect.find(qn("w:lnNumType"))),
            "pageNumbers": attrs(sect.find(qn("w:pgNumType"))),
            "footer": [{
                "alignment": str(paragraph.alignment),
                "fields": [node.text.strip() for node in paragraph._p.iter(W + "instrText")],
                "suppressLineNumbers": paragraph._p.find(".//" + W + "suppressLineNumbers") is not None,
            } for paragraph in footer.paragraphs] if not footer.is_linked_to_previous else [],
        })
    paragraphs = []
    for paragraph in document.paragraphs:
        spacing = paragraph._p.find("./" + W + "pPr/" + W + "spacing")
        indent = paragraph._p.find("./" + W + "pPr/" + W + "ind")
        paragraphs.append({"text": paragraph.text, "spacing": attrs(spacing), "indent": attrs(indent)})
    revisions = [{
        "kind": element.tag.replace(W, ""),
        "id": int(element.get(W + "id")),
        "author": element.get(W + "author"),
        "date": element.get(W + "date"),
        "text": texts(element),
        "footnote": element.find(".//" + W + "footnoteReference") is not None,
    } for element in body.iter(W + "ins", W + "del")]
    relationships = document.part.rels
    hyperlinks = [{
        "target": relationships[element.get(REL + "id")].target_ref,
        "text": texts(element),
    } for element in body.iter(W + "hyperlink")]
    footnotes_part = next((rel.target_part for rel in relationships.values() if rel.reltype.endswith("/footnotes")), None)
    footnotes = []
    if footnotes_part is not None:
        from lxml import etree
        root = etree.fromstring(footnotes_part.blob)
        for note in root.iter(W + "footnote"):
            if note.get(W + "type") in (None, "normal"):
                sizes = [size.get(W + "val") for size in note.iter(W + "sz")]
                footnotes.append({"id": int(note.get(W + "id")), "text": texts(note), "sizes": sizes})
    styles = document.styles.element
    default_run = styles.find(qn("w:docDefaults") + "/" + qn("w:rPrDefault") + "/" + qn("w:rPr"))
    return {
        "creator": document.core_properties.author,
        "title": document.core_properties.title,
        "font": attrs(default_run.find(qn("w:rFonts"))) if default_run is not None else None,
        "size": attrs(default_run.find(qn("w:sz"))) if default_run is not None else None,
        "sections": sections,
        "paragraphs": paragraphs,
        "tables": len(document.tables),
        "revisions": revisions,
        "footnoteReferences": [int(node.get(W + "id")) for node in body.iter(W + "footnoteReference")],
        "footnotes": footnotes,
        "hyperlinks": hyperlinks,
        "bookmarks": [node.get(W + "name") for node in body.iter(W + "bookmarkStart")],
        "fields": [node.text.strip() for node in body.iter(W + "instrText")],
    }


print(json.dumps({path: summary(path) for path in sys.argv[1:]}))
