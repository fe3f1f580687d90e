#!/usr/bin/env python3
"""Lists the topics that are not closed, with assignee and due date.
   list-open-topics.py ARCHIVE"""
import sys
import bcf

archive = bcf.open(sys.argv[1])
for topic in archive.topics:
    if (topic.status or "Open") != "Closed":
        print(f"{topic.title} | {topic.assigned_to or '-'} | {topic.due_date or '-'}")
