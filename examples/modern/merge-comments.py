#!/usr/bin/env python3
"""Copies into TARGET the comments of SOURCE that it lacks, for the topics
both have, and saves the result.
   merge-comments.py TARGET SOURCE OUTPUT"""
import sys
import bcf

target, source = bcf.open(sys.argv[1]), bcf.open(sys.argv[2])
merged = 0
for topic in source.topics:
    mine = target.find_topic(topic.guid)
    for comment in topic.comments if mine else []:
        if not mine.find_comment(comment.guid):
            mine.import_comment(comment)
            merged += 1
target.save(sys.argv[3])
print(f"merged {merged} comments")
