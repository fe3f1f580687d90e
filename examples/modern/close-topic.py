#!/usr/bin/env python3
"""Closes a topic and deletes its first viewpoint, in place.
   close-topic.py ARCHIVE TOPIC_GUID"""
import sys
import bcf

archive = bcf.open(sys.argv[1], author="Site Manager")
topic = archive.topic(sys.argv[2])
topic.status = "Closed"
if topic.viewpoints:
    topic.delete_viewpoint(topic.viewpoints[0].guid)
archive.save()
print(f"{topic.title}: {topic.status}, {len(topic.viewpoints)} viewpoints")
